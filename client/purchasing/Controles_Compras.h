#pragma once
// Controls the purchasing windows lay out alike: a read-only box showing the name of what an id
// field holds, and the "..." button beside it that opens its search.

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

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

// The product search restricted to non-productive material, with its grid: the product chosen,
// 0 when none.
inline qint64 Procurar_Produto_Improdutivo(QWidget *Dono)
{
    qint64 produto = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), Dono,
        [](QWidget &janela) {
            janela.setProperty("Somente_Materiais_Improdutivos", true);
            janela.setProperty("Procura_Com_Grid", true);
        },
        [&](QWidget &janela) { produto = janela.property("ID_Produto_Selecionado").toLongLong(); });
    return produto;
}
