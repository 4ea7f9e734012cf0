/* Control flow: loops, jumps and labels. */
int collatz_steps(long n)
{
    int steps = 0;
    /* The body runs before the test, so n = 1 takes three steps (1, 4, 2, 1) and not zero. */
    do {
        if (n % 2 == 0)
            n = n / 2;
        else
            n = 3 * n + 1;
        steps++;
    } while (n != 1);
    return steps;
}

int first_negative(const int *values, int count)
{
    int i;
    for (i = 0; i < count; i++) {
        if (values[i] >= 0)
            continue;
        goto found;
    }
    return -1;
/* Reached only by the jump, so i still holds the index of the first negative value. */
found:
    return i;
}

unsigned int hash(const char *text)
{
    unsigned int value = 5381u;
    /* Each step multiplies value by 33 and XORs in a character, wrapping on overflow; empty text
       returns 5381. */
    while (*text)
        value = ((value << 5) + value) ^ (unsigned int) *text++;
    return value;
}

int classify(int c)
{
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return 1;
    case ' ':
        return 0;
    }
    return 2;
}
