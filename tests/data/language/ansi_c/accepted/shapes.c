/* Tagged shapes: enums, structs and unions together. */
enum shape_kind { SHAPE_CIRCLE, SHAPE_RECTANGLE = 4, SHAPE_TRIANGLE };

struct point {
    double x;
    double y;
};

struct rectangle {
    struct point corner;
    double width, height;
};

union shape_data {
    double radius;
    struct rectangle rectangle;
    struct point vertices[3];
};

struct shape {
    /* Selects the member of data that is valid, so both must be set together. */
    enum shape_kind kind;
    union shape_data data;
};

static double absolute(double value)
{
    return value < 0 ? -value : value;
}

double shape_area(const struct shape *shape)
{
    const struct point *v;
    switch (shape->kind) {
    case SHAPE_CIRCLE:
        return 3.14159 * shape->data.radius * shape->data.radius;
    case SHAPE_RECTANGLE:
        return shape->data.rectangle.width * shape->data.rectangle.height;
    case SHAPE_TRIANGLE:
        /* Half the cross product of the two edges from v[0]: (0,0), (4,0), (0,3) gives 12 / 2 = 6.
           The absolute value makes the order of the vertices irrelevant. */
        v = shape->data.vertices;
        return absolute((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) / 2;
    /* A kind outside the enum falls through to an area of 0.0. */
    default:
        break;
    }
    return 0.0;
}
