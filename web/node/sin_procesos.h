// Included before every unit test built for node: node runs one process with no
// fork, so GoogleTest has no death tests there. Each one still compiles, and fails
// if it is ever run; the node run leaves them out by name (excluidas.txt).
#pragma once
#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
#define PRAC5_SIN_PROCESOS_(sentencia) \
    if (true) FAIL() << "una prueba de muerte necesita otro proceso: " #sentencia; else sentencia
#define EXPECT_EXIT(sentencia, predicado, patron) PRAC5_SIN_PROCESOS_(sentencia)
#define ASSERT_EXIT(sentencia, predicado, patron) PRAC5_SIN_PROCESOS_(sentencia)
#define EXPECT_DEATH(sentencia, patron) PRAC5_SIN_PROCESOS_(sentencia)
#define ASSERT_DEATH(sentencia, patron) PRAC5_SIN_PROCESOS_(sentencia)
#endif
