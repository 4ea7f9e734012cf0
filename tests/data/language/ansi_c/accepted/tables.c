/* Tables with initializers, and a search over them. */
typedef struct {
    const char *name;
    int code;
} entry_t;

static const char *const weekdays[7] = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"
};

/* Must stay in ascending order, because find_prime halves its range by comparing values. */
static int primes[] = { 2, 3, 5, 7, 11, 13 };

static char hex_digits[] = "0123456789abcdef";


int find_prime(int value)
{
    /* For 7 the middle goes 2 (5), 4 (11), 3 (7), so the result is index 3. */
    int low = 0, high = (int) (sizeof primes / sizeof primes[0]) - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        if (primes[middle] == value)
            return middle;
        else if (primes[middle] < value)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

char hex_digit(unsigned int nibble)
{
    /* The mask keeps the index within 0 to 15; 0x1A gives 'a'. */
    return hex_digits[nibble & 0xFu];
}

const char *weekday(int index)
{
    /* The range is checked before the table is read, and other indexes give an empty string, not
       null. */
    return index >= 0 && index < 7 ? weekdays[index] : "";
}
