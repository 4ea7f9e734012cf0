/* Expressions of every precedence, as small helpers use them. */
int parse_digit(int c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int grade(int score)
{
    /* The tests are strict and run from the top down: 91 gives 'A', 90 gives 'B' and 70 gives 'F'. */
    return score > 90 ? 'A' : score > 80 ? 'B' : score > 70 ? 'C' : 'F';
}

int clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

int mix_bits(unsigned int v)
{
    /* The last term keeps all of v except for a flipped bit 3; v = 0 gives 4 | 8 = 12. */
    return (int) ((v & 0x1u) | ((v >> 1) & 0x2u) | (~v & 0x4u) | (v ^ 0x8u));
}

int compound(int x)
{
    /* With x = 3 the steps give 12, 6, 6, 6, 7, 1, 2, 1, 0 and 1. */
    x <<= 2;
    x >>= 1;
    x |= 4;
    x &= 7;
    x ^= 1;
    x %= 3;
    x *= 2;
    x /= 2;
    x -= 1;
    x += 1;
    return x;
}

int either(int a, int b)
{
    return !a || (a && !b);
}

void wipe(char *p, int n)
{
    /* The test comes before the decrement, so n = 2 clears two bytes and zero or less clears none. */
    while (n-- > 0)
        *p++ = 0;
}

void swap(int *a, int *b)
{
    int t = *a;
    *a = *b;
    *b = t;
}

int through_pointers(void)
{
    int value = 0;
    int *p = &value;
    int **pp = &p;
    **pp = 41;
    return *p + 1;
}

int sizes(void)
{
    return (int) (sizeof(int) + sizeof(char *) + sizeof(long[4]));
}

void ignore(int x)
{
    (void) x;
}
