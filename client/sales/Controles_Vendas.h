#pragma once
// Controls the sales windows lay out the same way: the "..." button of a search beside the
// box it fills, and the read-only box showing a description.

#include <QString>

#include <functional>

class QLineEdit;
class QToolButton;
namespace vx {
class FormBuilder;
}

// A "..." button named Nome, the hint as its tooltip and accessible name, running Acao.
QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao);

// A read-only box with its caption, Largura pixels wide.
QLineEdit *Texto_Somente_Leitura(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura);
