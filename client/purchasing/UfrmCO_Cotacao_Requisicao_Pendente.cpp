/*
 * Assigns part of a quotation item's available quantity to a requisition item of the same product
 * that is still pending. On first show it takes its inputs and lists the requisition items with
 * something left to serve; the user selects one and types a quantity. btnAtribuirClick checks that
 * quantity against the available, pending and needed amounts, sends the command and closes on
 * acceptance. done() leaves the remaining quantity, and whether an assignment was made, as
 * properties for the opener.
 */
#include "client/purchasing/UfrmCO_Cotacao_Requisicao_Pendente.h"

#include "client/purchasing/UfrmCO_Cotacao_Requisicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>

namespace {

// What a requisition item still needs: its needed quantity less what quotations not reproved
// took of it through their active items.
const char *const kRP_Pendente = "(A.Quantidade_Necessaria - IsNull((Select Sum(Q.Qtde_Cotacao_Requisicao)"
                                 " From CO_Cotacao_Requisicao Q"
                                 " Inner Join CO_Cotacao C On C.ID_Cotacao = Q.ID_Cotacao"
                                 " Inner Join CO_Cotacao_Item I On I.ID_Cotacao = Q.ID_Cotacao and I.ID_Cotacao_Item = Q.ID_Cotacao_Item"
                                 " Where Q.ID_Requisicao = A.ID_Requisicao and Q.ID_Requisicao_Item = A.ID_Requisicao_Item"
                                 " and C.ID_Status_Cotacao <> 5 and I.ID_Status_Cotacao_Item = 1), 0))";

} // namespace

TfrmRequisicao_Pendente::TfrmRequisicao_Pendente(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmRequisicao_Pendente"));
    setWindowTitle(QStringLiteral("Adicionar Requisição"));
    using FT = vx::FieldType;
    // Quantidade_Necessaria and Quantidade_Pendente are more than display columns:
    // btnAtribuirClick reads both from the current row as limits, so they must stay in the select.
    vx::declareFields(cdsRequisicao_Pendente, {{"ID_Requisicao", "Requisição", FT::Integer},
                                               {"ID_Requisicao_Item", "Item", FT::Integer},
                                               {"Descricao_Entidade", "Solicitante", FT::String},
                                               {"Prazo_Requisicao_Item", "Prazo", FT::DateTime},
                                               {"Quantidade_Necessaria", "Qtde Pedida", FT::BCD, 18},
                                               {"Quantidade_Pendente", "Qtde Pendente", FT::BCD, 18},
                                               {"Codigo_Unidade", "Unid.", FT::String, 3},
                                               {"Descricao_CC", "Centro de Custo", FT::String},
                                               {"Observacao_Aplicacao_Item", "Observação de Aplicação", FT::String},
                                               {"Descricao_Produto", "Produto", FT::String, 0, vx::Hidden}});
    // Three decimals, as in the quantity edit below, so that a pending amount can be typed exactly
    // as it is shown.
    for (const char *nome : {"Quantidade_Necessaria", "Quantidade_Pendente"}) {
        vx::Field *f = cdsRequisicao_Pendente.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(18, 3);
        f->setDisplayFormat(QStringLiteral("#0.000"));
    }
    cdsRequisicao_Pendente.fieldByName(QStringLiteral("Prazo_Requisicao_Item"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsRequisicao_Pendente.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao_Item"));
    dsRequisicao_Pendente.setDataSet(&cdsRequisicao_Pendente);

    vx::FormBuilder form(this);
    lbItem_Pendente = form.add<QLabel>(QStringLiteral("lbItem_Pendente"), nullptr, QStringLiteral("Item da cotação"));
    dbgRequisicao_Pendente = form.add<vx::DBGrid>(QStringLiteral("dbgRequisicao_Pendente"), new vx::DBGrid(&dsRequisicao_Pendente),
                                                  QStringLiteral("Requisições pendentes"));
    dbgRequisicao_Pendente->setReadOnly(true);
    dbgRequisicao_Pendente->setMinimumHeight(180);
    auto linha = form.row();
    lbDisponivel_Atribuicao = linha.field<QLabel>(QStringLiteral("Disponível para Atribuição: "), QStringLiteral("lbDisponivel_Atribuicao"));
    edtQuantidade = linha.field(QStringLiteral("Qtde a ser atendida"), QStringLiteral("edtQuantidade"), new vx::DBCalcEdit);
    edtQuantidade->setDisplayFormat(QStringLiteral("#0.000"));
    edtQuantidade->setDotAsComma(true); // the thousands key types the decimal separator
    edtQuantidade->setFixedWidth(110);
    linha.stretch();
    btnAtribuir = linha.button(QStringLiteral("btnAtribuir"), QStringLiteral("Atribuir"), [this] { btnAtribuirClick(); });
}

void TfrmRequisicao_Pendente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later show events, such as one after a restore, must not reload the list or reset the flag
    // below.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // Only a property that was set replaces the field; the assignments window fills the fields
    // directly, and those values have to survive.
    const auto inteiro = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    inteiro("ID_Produto_Requisicao_Pendente", ID_Produto_Requisicao_Pendente);
    inteiro("ID_Cotacao_Requisicao_Pendente", ID_Cotacao_Requisicao_Pendente);
    inteiro("ID_Cotacao_Item_Requisicao_Pendente", ID_Cotacao_Item_Requisicao_Pendente);
    vx::takeProperty(this, "Descricao_Item_Pendente", Descricao_Item_Pendente);
    vx::takeProperty(this, "Total_Disponivel_Atribuicao", Total_Disponivel_Atribuicao);
    // Stays false until the server accepts an assignment, so a cancelled window reports that
    // nothing changed.
    Calcula_Total_Disponivel = false;
    lbItem_Pendente->setText(Descricao_Item_Pendente);
    lbDisponivel_Atribuicao->setText(Texto_Quantidade_Disponivel(Total_Disponivel_Atribuicao, Unidade));
    Abrir_Tabela(cdsRequisicao_Pendente, QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao_Item"),
                 Sentenca_Requisicoes_Pendentes(frmMain->Empresa_Atual, ID_Produto_Requisicao_Pendente));
    // With nothing pending for this product there is no row to assign to.
    btnAtribuir->setEnabled(!cdsRequisicao_Pendente.isEmpty());
}

QString TfrmRequisicao_Pendente::Quantidade_Pendente()
{
    // The text refers to the requisition item by the alias A, so a select that embeds it must give
    // CO_Requisicao_Item that alias. For example, with 50 needed, 20 taken in an open quotation
    // and 10 in a reproved one, 30 is pending, because the 10 do not count. Without any assignment
    // the sum is null, IsNull makes it 0, and the whole need is pending.
    return QString::fromLatin1(kRP_Pendente);
}

QString TfrmRequisicao_Pendente::Sentenca_Requisicoes_Pendentes(int Empresa, int Produto)
{
    // Used twice below, as a column and in the condition, because SQL does not let the Where
    // clause refer to a column's alias. Both uses must remain the same expression, or the list
    // could show rows whose pending quantity is not above zero.
    const QString pendente = Quantidade_Pendente();
    // Only requisitions in status 3 with items in status 1 are offered, for the given company and
    // product, those with the earliest deadline first. Requisitioner and cost centre are left
    // joined, so an item lacking either is still listed.
    return QStringLiteral("Select A.ID_Requisicao, A.ID_Requisicao_Item, E.Descricao_Entidade, A.Prazo_Requisicao_Item,"
                          " A.Quantidade_Necessaria, ")
           + pendente
           + QStringLiteral(" as Quantidade_Pendente, B.Codigo_Unidade, D.Descricao_CC, A.Observacao_Aplicacao_Item, B.Descricao_Produto"
                            "  From CO_Requisicao_Item A"
                            "  Inner Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                            "  Inner Join CO_Requisicao F On F.ID_Requisicao = A.ID_Requisicao"
                            "  Left Join CA_Entidade E On E.ID_Entidade = F.ID_Resp_Requisicao"
                            "  Left Join PG_Centro_Custo D On D.ID_Centro_Custo = A.ID_Centro_Custo"
                            "  Where A.ID_Empresa = ")
           + vx::sqlNumber(Empresa)
           + QStringLiteral("    and F.ID_Status_Requisicao = 3    and A.ID_Status_Requisicao_Item = 1    and A.ID_Produto = ")
           + vx::sqlNumber(Produto) + QStringLiteral("    and 0 < ") + pendente + QStringLiteral("  Order By A.Prazo_Requisicao_Item ");
}

void TfrmRequisicao_Pendente::btnAtribuirClick()
{
    // The checks and the command read the current row, so an empty list ends here even if the
    // handler is called past the disabled button.
    if (cdsRequisicao_Pendente.isEmpty())
        return;
    // Takes over text still being typed, so that value() returns what the user sees in the edit.
    edtQuantidade->commit();
    const vx::Decimal v = edtQuantidade->value();
    const auto campo = [this](const char *nome) { return cdsRequisicao_Pendente.fieldByName(QString::fromLatin1(nome)); };
    // Zero and negative amounts are refused along with anything above what the quotation item has
    // left; exactly the available quantity is allowed.
    if (v > Total_Disponivel_Atribuicao || v <= vx::Decimal()) {
        vx::information(QStringLiteral("Impossível atribuir essa quantidade!"));
        return;
    }
    // A requisition item may be served in part only when the assignment uses up everything
    // available. With 100 available and 40 pending, 30 is refused and 40 passes; with 25 available
    // and 40 pending, 20 is refused and 25 passes, since no more can be given.
    if (v < Total_Disponivel_Atribuicao && v < campo("Quantidade_Pendente")->asDecimal()) {
        vx::information(QStringLiteral("Atribua a quantidade pendente deste item!"));
        return;
    }
    // Reached when more is available than the requisition asks for: with 100 available and 60
    // needed, 70 passes the two checks above and is refused here.
    if (v > campo("Quantidade_Necessaria")->asDecimal()) {
        vx::information(QStringLiteral("Quantidade atendida não pode exceder a quantidade necessária!"));
        return;
    }
    // The quantity in the protocol's one form (decimal comma, no thousands), whatever the
    // workstation's locale.
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SCO,
        QStringLiteral("<inserir_co_cotacao_requisicao>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
            + Elemento_Comando("id_cotacao", ID_Cotacao_Requisicao_Pendente)
            + Elemento_Comando("id_cotacao_item", ID_Cotacao_Item_Requisicao_Pendente)
            + Elemento_Comando("id_requisicao", campo("ID_Requisicao")->asInteger())
            + Elemento_Comando("id_requisicao_item", campo("ID_Requisicao_Item")->asInteger())
            + Elemento_Comando("qtde_cotacao_requisicao", vx::xmlNumber(v)) + QStringLiteral("</inserir_co_cotacao_requisicao>"));
    // After a refusal the window stays open with the total unchanged, so the user can choose
    // another row or quantity.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    // Only after acceptance: 100 available less 40 assigned leaves 60. Total and flag are both set
    // before accept(), because accept() runs done(), which publishes them.
    Total_Disponivel_Atribuicao = Total_Disponivel_Atribuicao - v;
    Calcula_Total_Disponivel = true;
    accept();
}

void TfrmRequisicao_Pendente::done(int result)
{
    // Runs for a cancelled window too, which then hands back the total it received and a false
    // flag. The quantity goes out as text, the form in which these windows pass quantities by
    // property.
    setProperty("Total_Disponivel_Atribuicao", Total_Disponivel_Atribuicao.toString());
    setProperty("Calcula_Total_Disponivel", Calcula_Total_Disponivel);
    QDialog::done(result);
}

void registerWindows_UfrmCO_Cotacao_Requisicao_Pendente()
{
    vx::registerWindow<TfrmRequisicao_Pendente>(QStringLiteral("TfrmRequisicao_Pendente"));
}
