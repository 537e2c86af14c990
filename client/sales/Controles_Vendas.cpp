#include "client/sales/Controles_Vendas.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"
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

int Escolher_Produto_Produtivo(QWidget *Dono, const TProduto *Sugestao, QString *Descricao)
{
    TfrmCE_Procura_Produto procura(Dono);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    if (Sugestao)
        procura.Produto_Sugerido = *Sugestao;
    vx::showModal(procura);
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return 0;
    if (Descricao)
        *Descricao = procura.cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString();
    return int(procura.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
}

QDateTime Agora_em_Segundos()
{
    const QDateTime agora = vx::now();
    return QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
}
