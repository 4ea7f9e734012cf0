/* Definitions with old-style parameter declarations. */
int maximum(a, b)
int a;
int b;
{
    if (a > b)
        return a;
    return b;
}

long sum(values, count)
long *values;
int count;
{
    long total = 0L;
    int i;
    for (i = 0; i < count; i = i + 1)
        total += values[i];
    return total;
}

int count_bits(word)
unsigned int word;
{
    int bits = 0;
    /* An unsigned shift brings in zeros, so the loop ends after the highest set bit; 6 takes three
       passes and gives 2. */
    while (word != 0u) {
        bits += (int) (word & 1u);
        word >>= 1;
    }
    return bits;
}
