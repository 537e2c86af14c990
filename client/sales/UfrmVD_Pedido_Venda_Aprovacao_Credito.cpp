/*
 * Fills a read-only dialog for one sales order from two server queries. Each time the dialog is
 * shown, the order number is taken from a property set by the opener, and FormShow then loads the
 * customer's latest credit note into the memo and the amount still to be invoiced into the label.
 * Both queries depend on that number being in place first. Nothing is written back to the server
 * from here.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Aprovacao_Credito.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

TfrmVD_Pedido_Venda_Aprovacao_Credito::TfrmVD_Pedido_Venda_Aprovacao_Credito(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Aprovacao_Credito"));
    setWindowTitle(QStringLiteral("Informações para Aprovação do Crédito no Pedido de Venda"));
    vx::FormBuilder form(this);
    auto obs = form.group(QStringLiteral("gbObservacao_Ultima_Analise_Credito"), QStringLiteral("Observações da Última Análise de Crédito"));
    mmoObservacao_Ultima_Analise_Credito = obs.add<QPlainTextEdit>(QStringLiteral("mmoObservacao_Ultima_Analise_Credito"), nullptr,
                                                                   QStringLiteral("Observações da Última Análise de Crédito"));
    mmoObservacao_Ultima_Analise_Credito->setReadOnly(true);
    mmoObservacao_Ultima_Analise_Credito->setMinimumSize(520, 160);
    // Created with no text; FormShow writes the caption and the amount together.
    lblValor_a_ser_Faturado = form.label(QStringLiteral("lblValor_a_ser_Faturado"), QString());
    QFont fonte = lblValor_a_ser_Faturado->font();
    fonte.setBold(true);
    lblValor_a_ser_Faturado->setFont(fonte);
}

void TfrmVD_Pedido_Venda_Aprovacao_Credito::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Must come before FormShow, which builds both queries from the field rather than from the
    // property.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    FormShow();
}

// Can run again on the same dialog, so both widgets are overwritten on every call, even when a
// query brings nothing.
void TfrmVD_Pedido_Venda_Aprovacao_Credito::FormShow()
{
    const QString pedido = vx::sqlNumber(ID_Pedido_Venda);
    // The latest analysis with a note; the notes are read in order and the first not blank is
    // taken, so the note itself never enters a condition (the server masks it for those who
    // may not read it).
    const QString xml = Select_Generico_XML(
        QStringLiteral("Select C.Obs_Restrita_Analise_Credito  From PG_Terceiro_Credito C, VD_Pedido P, PG_Terceiro T"
                       "  Where P.ID_Pedido_Venda = %1    and T.ID_Terceiro = P.ID_Terceiro"
                       "    and C.Raiz_do_CNPJ = SubString(T.CNPJ_CPF, 1, 8)  Order By C.Data_Inclusao Desc")
            .arg(pedido),
        QStringLiteral("select_generico_svd"), QStringLiteral("SVD_COM"));
    QDomDocument resposta;
    QString observacao;
    // An empty reply or one that does not load leaves observacao empty, which clears the memo
    // below instead of keeping an earlier order's note.
    if (!xml.isEmpty() && Carregar_XML(resposta, xml)) {
        for (QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            // The query selects a single column, so the first child is the note, whatever its tag
            // is called.
            const QString texto = item.firstChildElement().text();
            if (!texto.trimmed().isEmpty()) {
                observacao = texto;
                break;
            }
        }
    }
    mmoObservacao_Ultima_Analise_Credito->setPlainText(observacao);

    // The pending deliveries of the pending items with IPI: by weight what is left of each
    // delivery, by pieces the item's pieces less those already released for the delivery.
    const QString valor = Select_Generico_Valor_SVD(
        QStringLiteral("Select Sum(Case When I.Faturamento_por_Pecas = 'N'"
                       " Then IsNull(E.Quantidade_Pedida_Item_PV, 0) - IsNull(E.Quantidade_Atendida_Item_PV, 0)"
                       " Else IsNull(I.Qtde_Pecas_Item_PV, 0) - IsNull((Select Sum(X.Qtde_Pecas_Liberada)  From PR_Expedicao X"
                       "  Where X.ID_Empresa = P.ID_Empresa    and X.ID_Pedido_Venda = E.ID_Pedido_Venda"
                       "    and X.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item    and X.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV"
                       "    and X.ID_Status_Expedicao = 2), 0) End"
                       " * I.Valor_Unitario_Item_PV * (1 + IsNull(I.Aliquota_IPI_Item_PV, 0) / 100))"
                       "  From VD_Pedido P, VD_Pedido_Item I, VD_Pedido_Item_Entrega E"
                       "  Where P.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda = P.ID_Pedido_Venda    and I.ID_Status_Pedido_Item = 1"
                       "    and E.ID_Pedido_Venda = I.ID_Pedido_Venda    and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                       "    and E.ID_Status_PV_Item_Entrega = 1")
            .arg(pedido));
    // Nothing pending reads as zero.
    const vx::Decimal total = vx::replyDecimal(valor.trimmed()).value_or(vx::Decimal());
    lblValor_a_ser_Faturado->setText(QStringLiteral("Valor à ser Faturado: R$ ") + vx::formatFloat(QStringLiteral("###,##0.00"), total));
}

// Ties the class name to the class, so this has to run before the dialog can be opened by that
// name.
void registerWindows_UfrmVD_Pedido_Venda_Aprovacao_Credito()
{
    vx::registerWindow<TfrmVD_Pedido_Venda_Aprovacao_Credito>(QStringLiteral("TfrmVD_Pedido_Venda_Aprovacao_Credito"));
}
