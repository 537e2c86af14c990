/*
 * Both helpers add their control to the row the caller passes and return it, so the caller can
 * write the chosen text later: setReadOnly stops typing, not setText from code.
 */
#include "client/sales/Controles_Procura.h"

#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QToolButton>

QLineEdit *Texto_Escolhido(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura)
{
    QLineEdit *e = Linha.field<QLineEdit>(Rotulo, Nome);
    e->setReadOnly(true);
    e->setFixedWidth(Largura);
    return e;
}

QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao)
{
    auto *b = Linha.add<QToolButton>(Nome, nullptr, Dica);
    b->setText(QStringLiteral("..."));
    b->setToolTip(Dica);
    vx::onClick(b, std::move(Acao));
    return b;
}
