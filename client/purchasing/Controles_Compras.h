#pragma once
// Controls the purchasing windows lay out alike: a read-only box showing the name of what an id
// field holds, and the "..." button beside it that opens its search.

#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QToolButton>

inline QLineEdit *Caixa_de_Nome(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    e->setFixedWidth(largura);
    return e;
}

inline QToolButton *Botao_de_Procura(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    return b;
}
