/* Declarations at file scope: scalar types, declarator lists, tags and typedefs. */
unsigned char byte;
signed char small_number;
short int counter;
long int total;
long double precise;
unsigned long mask = 0xFFFFFFFFUL;
unsigned short port;
static const double pi = 3.14159;

/* Each declarator has its own type: an int, a pointer to int, an array of three ints and a pointer
   to a pointer. */
int a, *b, c[3], **d;

/* Static storage zeroes first, so head starts as a list of one node whose next is null. */
struct node {
    int value;
    struct node *next;
} first, *head = &first;

typedef char buffer_t[64];
buffer_t scratch;

struct {
    int x;
    int y;
} origin;

typedef enum { LOW, HIGH } level_t;
level_t level = HIGH;

struct outer {
    struct inner {
        int a;
    } in;
    int b;
};

struct pair {
    const char *key;
    int value;
};

static struct pair pairs[2] = { { "one", 1 }, { "two", 2 } };
/* The closing 0 is a null pointer, which lets a walk stop without a count. */
char *names[] = { "left", "right", 0 };
int widths[] = { sizeof(char), sizeof(short), sizeof(int), sizeof(long) };
int grid[3][2];

enum colour { RED, GREEN, BLUE };
enum colour favourite = GREEN;

enum colour next_colour(enum colour c)
{
    /* BLUE is the last value and wraps to RED; RED + 1 gives GREEN. */
    return c == BLUE ? RED : (enum colour) (c + 1);
}

double area(double radius)
{
    return pi * radius * radius;
}

union value {
    int i;
    double d;
    char *s;
};

union value make_int(int i)
{
    union value v;
    /* Nothing records that i is the member in use, so the caller must know to read that one. */
    v.i = i;
    return v;
}
