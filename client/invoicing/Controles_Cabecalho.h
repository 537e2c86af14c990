#pragma once
// Header controls the invoicing windows share: a read-only text with its caption, for a name the
// window fills from the server, and the "..." button of a picker beside it, disabled until the
// header is edited.

#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

inline QLineEdit *Texto_Cabecalho(vx::FormBuilder &linha, const QString &legenda, const char *nome, int largura)
{
    auto *e = linha.field<QLineEdit>(legenda, QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

inline QPushButton *Botao_Procura_Cabecalho(vx::FormBuilder &linha, const char *nome, const QString &dica, std::function<void()> acao)
{
    auto *b = linha.button(QString::fromLatin1(nome), QStringLiteral("..."), std::move(acao));
    b->setAccessibleName(dica);
    b->setToolTip(dica);
    b->setFixedWidth(28);
    b->setEnabled(false);
    return b;
}
