#include "client/sales/Controles_Vendas.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QToolButton>

QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao)
{
    auto *b = Linha.add<QToolButton>(Nome, nullptr, Dica);
    b->setText(QStringLiteral("..."));
    b->setToolTip(Dica);
    vx::onClick(b, std::move(Acao));
    return b;
}

QLineEdit *Texto_Somente_Leitura(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura)
{
    QLineEdit *e = Linha.field<QLineEdit>(Rotulo, Nome);
    e->setReadOnly(true);
    e->setFixedWidth(Largura);
    return e;
}

vx::DBLookupComboBox *Escolha_Status_Contato(vx::FormBuilder &Linha, vx::ClientDataSet &Status)
{
    auto *combo = Linha.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Contato"), new vx::DBLookupComboBox);
    combo->setListSource(&Status);
    combo->setLookupField(QStringLiteral("ID_Status_Contato"));
    combo->setLookupDisplay(QStringLiteral("Descricao_Status_Contato"));
    combo->setEmptyText(QStringLiteral("Todos"));
    return combo;
}

void Abrir_Status_Contato(vx::ClientDataSet &Status)
{
    Abrir_Tabela(Status, QStringLiteral("SVD"), QStringLiteral("dspVD_Status_Contato"),
                 QStringLiteral("Select ID_Status_Contato, Descricao_Status_Contato From VD_Status_Contato Order By ID_Status_Contato"));
}
