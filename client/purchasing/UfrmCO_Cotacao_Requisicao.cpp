/*
 * Shows which requisition items a quotation item serves and how much of it is left to assign. The
 * first showEvent takes the inputs from the window's properties and calls Abrir_Atribuicoes, which
 * loads the list and works out the available quantity. Adding opens the pending requisitions
 * window with that quantity as its limit, and deleting sends a command for the current row. Both
 * ask the server for the quotation's status first, and reload the list afterwards instead of
 * adjusting the total locally.
 */
#include "client/purchasing/UfrmCO_Cotacao_Requisicao.h"

#include "client/purchasing/UfrmCO_Cotacao_Requisicao_Pendente.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>

QString Texto_Quantidade_Disponivel(const vx::Decimal &Quantidade, const QString &Unidade)
{
    // Three decimals are shown even for whole amounts: 12.5 with the unit KG reads as 12.500 KG,
    // with whatever decimal separator formatFloat applies.
    return vx::formatFloat(QStringLiteral("######0.000"), Quantidade) + QStringLiteral(" ") + Unidade;
}

TfrmCO_Cotacao_Requisicao::TfrmCO_Cotacao_Requisicao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao_Requisicao"));
    setWindowTitle(QStringLiteral("Atribuição de Requisições"));
    using FT = vx::FieldType;
    // The names must match the columns of the select in Abrir_Atribuicoes, which is what fills
    // this list.
    vx::declareFields(cdsCO_Cotacao_Requisicao, {{"ID_Requisicao", "Requisição", FT::Integer},
                                                 {"ID_Requisicao_Item", "Item", FT::Integer},
                                                 {"Descricao_Entidade", "Requisitante", FT::String, 40},
                                                 {"Qtde_Cotacao_Requisicao", "Qtde Atendida", FT::BCD, 18},
                                                 {"Codigo_Unidade", "Unid.", FT::String, 3},
                                                 {"Data_Inclusao", "Data Inclusão", FT::DateTime},
                                                 {"Descricao_CC", "Centro de Custo", FT::String, 40}});
    vx::Field *qtde = cdsCO_Cotacao_Requisicao.fieldByName(QStringLiteral("Qtde_Cotacao_Requisicao"));
    qtde->setPrecision(18, 3);
    qtde->setDisplayFormat(QStringLiteral("#0.000"));
    cdsCO_Cotacao_Requisicao.fieldByName(QStringLiteral("Data_Inclusao"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsCO_Cotacao_Requisicao.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Requisicao"));
    dsCO_Cotacao_Requisicao.setDataSet(&cdsCO_Cotacao_Requisicao);

    vx::FormBuilder form(this);
    auto cabecalho = form.row();
    lbCotacao = cabecalho.field<QLabel>(QStringLiteral("Cotação"), QStringLiteral("lbCotacao"));
    lbItem = cabecalho.field<QLabel>(QStringLiteral("Item"), QStringLiteral("lbItem"));
    lbProduto = cabecalho.field<QLabel>(QStringLiteral("Produto"), QStringLiteral("lbProduto"));
    cabecalho.stretch();
    dbgRequisicoes = form.add<vx::DBGrid>(QStringLiteral("dbgRequisicoes"), new vx::DBGrid(&dsCO_Cotacao_Requisicao),
                                          QStringLiteral("Requisições atribuídas"));
    // The grid only displays and selects: the current row is the one btnExcluirClick deletes.
    dbgRequisicoes->setReadOnly(true);
    dbgRequisicoes->setMinimumHeight(180);
    auto rodape = form.row();
    lbTotal_Disponivel = rodape.field<QLabel>(QStringLiteral("Qtde Disponível para Atribuição"), QStringLiteral("lbTotal_Disponivel"));
    rodape.stretch();
    btnAdicionar = rodape.button(QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    btnExcluir = rodape.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), [this] { btnExcluirClick(); });
}

void TfrmCO_Cotacao_Requisicao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt can send a show event again, for instance when a minimised window is restored; the inputs
    // are to be taken and the list loaded only once.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // A field is overwritten only if the property was set, so a caller may either set properties
    // or assign the public fields directly before showing the window.
    const auto inteiro = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    const auto texto = [this](const char *nome, QString &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toString();
    };
    inteiro("ID_Cotacao", ID_Cotacao);
    inteiro("ID_Cotacao_Item", ID_Cotacao_Item);
    inteiro("ID_Produto", ID_Produto);
    texto("Descricao_Produto", Descricao_Produto);
    texto("Descricao_Geral", Descricao_Geral);
    texto("Codigo_Unidade", Codigo_Unidade);
    vx::takeProperty(this, "Quantidade_Cotacao_Item", Quantidade_Cotacao_Item);
    lbCotacao->setText(QString::number(ID_Cotacao) + QStringLiteral(" - ") + Descricao_Geral);
    lbItem->setText(QString::number(ID_Cotacao_Item));
    lbProduto->setText(Descricao_Produto);
    // Last, because it needs the keys for the select and the item's quantity and unit for the
    // total.
    Abrir_Atribuicoes();
}

// The assignments of the item with their requisition, requisitioner, cost centre and unit; the
// quantity still available is the item's less what they take.
void TfrmCO_Cotacao_Requisicao::Abrir_Atribuicoes()
{
    // Without a quotation there is nothing to look up; the list and the total label stay as they
    // are.
    if (ID_Cotacao <= 0)
        return;
    // Requisitioner, cost centre and product come by left joins, so a missing one leaves an empty
    // column. With inner joins the assignment would drop out of the list, and its quantity out of
    // the sum below, making too much appear available.
    Reabrir_Tabela(cdsCO_Cotacao_Requisicao,
                   QStringLiteral("Select B.ID_Requisicao, B.ID_Requisicao_Item, A.Descricao_Entidade, B.Qtde_Cotacao_Requisicao,"
                                  " G.Codigo_Unidade, C.Data_Inclusao, D.Descricao_CC"
                                  "  From CO_Cotacao_Requisicao B"
                                  "  Inner Join CO_Requisicao C On C.ID_Requisicao = B.ID_Requisicao"
                                  "  Inner Join CO_Requisicao_Item F On F.ID_Requisicao = B.ID_Requisicao and F.ID_Requisicao_Item = B.ID_Requisicao_Item"
                                  "  Left Join CA_Entidade A On A.ID_Entidade = C.ID_Resp_Requisicao"
                                  "  Left Join PG_Centro_Custo D On D.ID_Centro_Custo = F.ID_Centro_Custo"
                                  "  Left Join CE_Produto G On G.ID_Produto = F.ID_Produto"
                                  "  Where B.ID_Cotacao = ")
                       + vx::sqlNumber(ID_Cotacao) + QStringLiteral("    and B.ID_Cotacao_Item = ") + vx::sqlNumber(ID_Cotacao_Item)
                       + QStringLiteral("  Order By B.ID_Requisicao, B.ID_Requisicao_Item"));
    vx::Decimal atribuida;
    // Taken after the reopening, so it marks the row on which the fresh list stands, and the
    // summing loop does not shift the selection. If it is not valid, the cursor goes to the first
    // row.
    const vx::Bookmark atual = cdsCO_Cotacao_Requisicao.bookmark();
    for (cdsCO_Cotacao_Requisicao.first(); !cdsCO_Cotacao_Requisicao.eof(); cdsCO_Cotacao_Requisicao.next())
        atribuida = atribuida + cdsCO_Cotacao_Requisicao.fieldByName(QStringLiteral("Qtde_Cotacao_Requisicao"))->asDecimal();
    if (cdsCO_Cotacao_Requisicao.bookmarkValid(atual))
        cdsCO_Cotacao_Requisicao.gotoBookmark(atual);
    else
        cdsCO_Cotacao_Requisicao.first();
    // An item of 100 with assignments of 30 and 25.5 leaves 44.5, shown with three decimals as
    // 44.500. With no assignments the whole quantity is available.
    Quantidade_Disponivel_Atribuicao = Quantidade_Cotacao_Item - atribuida;
    lbTotal_Disponivel->setText(Texto_Quantidade_Disponivel(Quantidade_Disponivel_Atribuicao, Codigo_Unidade));
}

int TfrmCO_Cotacao_Requisicao::Status_Cotacao() const
{
    // Read from the server at each call, since the status may change while this window is open. A
    // null status becomes 0 in the select, and a text that is no number, such as an empty answer,
    // becomes 0 in strToIntDef; 0 does not block the callers.
    return vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(ID_Status_Cotacao, 0) as ID_Status_Cotacao  From CO_Cotacao  Where ID_Cotacao = ")
                                                     + vx::sqlNumber(ID_Cotacao))
                               .trimmed(),
                           0);
}

void TfrmCO_Cotacao_Requisicao::btnAdicionarClick()
{
    const int status = Status_Cotacao();
    // 4 is the status with the order generated and 5 the reproved one; the other values let the
    // assignment go on.
    if (status == 4 || status == 5) {
        vx::information(QStringLiteral("Status da Cotação não permite alterações"));
        return;
    }
    // The fields are assigned directly, so the window's showEvent finds no properties for them and
    // keeps these values.
    TfrmRequisicao_Pendente pendente(this);
    pendente.ID_Produto_Requisicao_Pendente = ID_Produto;
    pendente.ID_Cotacao_Requisicao_Pendente = ID_Cotacao;
    pendente.ID_Cotacao_Item_Requisicao_Pendente = ID_Cotacao_Item;
    pendente.Descricao_Item_Pendente = Descricao_Produto;
    // The upper limit for what may be assigned there, as computed at the last reload.
    pendente.Total_Disponivel_Atribuicao = Quantidade_Disponivel_Atribuicao;
    pendente.Unidade = Codigo_Unidade;
    vx::showModal(pendente);
    // Done whether or not something was assigned: the list is cheap to reload, and the total then
    // counts what the server holds instead of the window's own remainder.
    Abrir_Atribuicoes();
}

void TfrmCO_Cotacao_Requisicao::btnExcluirClick()
{
    const int status = Status_Cotacao();
    if (status == 4 || status == 5) {
        vx::information(QStringLiteral("Status da Cotação não permite exclusões"));
        return;
    }
    // Checked before asking for confirmation, because the command takes its requisition keys from
    // the current row.
    if (cdsCO_Cotacao_Requisicao.isEmpty()) {
        vx::information(QStringLiteral("Impossível executar esta operação!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir essa atribuição de requisição?")))
        return;
    const auto campo = [this](const char *nome) { return cdsCO_Cotacao_Requisicao.fieldByName(QString::fromLatin1(nome))->asInteger(); };
    // An assignment is identified by company, quotation, quotation item, requisition and
    // requisition item together. The first three come from the main window and this window's
    // inputs, the last two from the selected row.
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SCO, QStringLiteral("<excluir_co_cotacao_requisicao>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                + Elemento_Comando("id_cotacao", ID_Cotacao) + Elemento_Comando("id_cotacao_item", ID_Cotacao_Item)
                                + Elemento_Comando("id_requisicao", campo("ID_Requisicao"))
                                + Elemento_Comando("id_requisicao_item", campo("ID_Requisicao_Item"))
                                + QStringLiteral("</excluir_co_cotacao_requisicao>"));
    // A refusal is shown in the server's own words, and the list is reloaded all the same.
    if (!r.Aceito())
        vx::information(r.Recusa);
    Abrir_Atribuicoes(); // the list again: the available quantity follows what the server holds
}

void registerWindows_UfrmCO_Cotacao_Requisicao()
{
    vx::registerWindow<TfrmCO_Cotacao_Requisicao>(QStringLiteral("TfrmCO_Cotacao_Requisicao"));
}
