#pragma once

// The evaluator's error codes. Each is the AutoCode of its text in Error_Body, so the
// numbers are fixed.
namespace EvaluatorError {

enum Code : int {
    None = 0,
    UnexpectedCharacter = 13, // the character may not follow what came before
    DivisionByZero = 20,
    ZeroToTheZero = 21,
    NegativeBase = 22,        // a negative base with an exponent that is not the reciprocal of an odd number
    UnknownOperator = 23,
    UnmatchedClose = 24,      // ")" without its "("
    MissingOperand = 25,
    SecondPoint = 26,         // a second "." in one number
    NumberTooLong = 27,
    NameTooLong = 28,
    TooManyOperators = 29,
    TooManyValues = 30,
    OpenAtEnd = 31,           // the formula ends inside "("
    UnknownName = 32,         // neither a global variable nor a column
    Overflow = 33,            // the result does not fit a currency value
};

} // namespace EvaluatorError
