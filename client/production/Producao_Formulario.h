#pragma once
// Layout pieces the production windows share.

#include <QString>

class QLineEdit;
namespace vx {
class FormBuilder;
}

// A read-only box with its caption: a text the window shows, never typed.
QLineEdit *Caixa_Somente_Leitura(vx::FormBuilder &Linha, const QString &Legenda, const QString &Nome);
