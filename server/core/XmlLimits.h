#pragma once
// Bounds on the shape of a client's XML command, checked before anything reads it: the DOM
// reader's time and stack grow with the depth, and its check for repeated attributes compares
// each attribute of an element with every earlier one, so a hostile command of a few MB could
// otherwise hold a worker for minutes or crash the server. The wire's own commands nest a few
// levels, carry no attributes and a list command some thousands of elements.

#include <QString>

namespace vx::server {

constexpr int MaxXmlDepth = 256;                 // nested elements
constexpr int MaxXmlElements = 100000;           // elements in one command
constexpr int MaxXmlAttributesPerElement = 1000; // attributes of one element
constexpr int MaxXmlAttributes = 10000;          // attributes in one command

// Why the command is refused ("Comando XML recusado: …"), or an empty text when it keeps
// within every bound. Reads the text once, linearly, without building anything, and stops at
// the first bound passed; malformed text is left to the real parse.
QString xmlShapeRefusal(const QString &xml);

} // namespace vx::server
