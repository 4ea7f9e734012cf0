/* Declarations as a system header gives them once its macros are expanded. */
typedef long __ssize_t;
typedef unsigned long __size_t;
typedef long __off_t;
typedef __ssize_t ssize_t;
typedef __size_t size_t;
typedef __off_t off_t;
/* The struct is left incomplete, so code here can only handle pointers to FILE. */
typedef struct file_handle FILE;

int close(int __fd);
ssize_t read(int __fd, void *__buf, size_t __nbytes);
ssize_t write(int __fd, const void *__buf, size_t __n);
off_t lseek(int __fd, off_t __offset, int __whence);
/* An array parameter is really a pointer; the compiler does not enforce the 2. */
int pipe(int __pipedes[2]);
char *tmpnam(char[20]);
char *getcwd(char *__buf, size_t __size);
int fclose(FILE *__stream);
size_t fread(void *__ptr, size_t __size, size_t __n, FILE *__stream);
/* The parentheses make __compar a pointer to a function, which gets pointers to two elements and
   not their values. */
void qsort(void *__base, size_t __nmemb, size_t __size, int (*__compar)(const void *, const void *));
void *bsearch(const void *, const void *, size_t, size_t, int (*)(const void *, const void *));
int atexit(void (*__func)(void));
int rename(const char *, const char *);
long strtol(const char *__nptr, char **__endptr, int __base);
/* The const covers the pointers in the array, not the characters they point to. */
int execv(const char *__path, char *const __argv[]);
