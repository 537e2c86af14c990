#pragma once
// The controls the sales windows put beside a search: the read-only text of what was chosen
// and the "..." button that opens the search.

#include <QString>

#include <functional>

class QLineEdit;
class QToolButton;
namespace vx {
class FormBuilder;
}

QLineEdit *Texto_Escolhido(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura);
QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao);
