/*
 * Keeps the record window of separation orders: a master dataset for the order, a detail dataset
 * for its items, and buttons that move the order from open to finalised, concluded and cancelled.
 * The base class does the ordinary insert, edit, delete and save, and the overrides here add
 * permission, ownership and status checks around it. Each scroll ends in
 * cdsPR_Ordem_SeparacaoAfterScroll, which sets the buttons, looks up the descriptions and reopens
 * the items. Handlers call it again after changes, so the screen follows the record. Status
 * changes are not written to the dataset: they go to the server as XML commands, mostly after
 * fresh checks there, and the order is then read again.
 */
#include "client/dispatch/UfrmPR_Ordem_Separacao.h"

#include "client/dispatch/UfrmProcura_PR_Ordem_Separacao.h"
#include "client/dispatch/UrptPR_Ordem_Separacao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDomDocument>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <exception>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace ordem_separacao {

// The life of an order: finalising takes it from 1 to 2, concluding from 2 to 3, and cancelling is
// offered at 3. Sentenca_Lista_Padrao writes 1 and 2 directly in its select, so these values and
// that text have to change together.
constexpr int Status_Aberta = 1;
constexpr int Status_Finalizada = 2;
constexpr int Status_Concluida = 3;
constexpr int Status_Cancelada = 4;

// Starts with a line break because it is appended to a sentence that says what is about to happen.
const QString kConfirmaOperacao = QStringLiteral("\rConfirma a Operação?");

// For texts looked up elsewhere and shown beside the record. They are plain edits with no dataset
// field behind them, so cdsPR_Ordem_SeparacaoAfterScroll has to fill and clear them by hand.
QLineEdit *somenteLeitura(vx::FormBuilder &form, const QString &caption, const QString &name, int largura)
{
    auto *edit = form.field<QLineEdit>(caption, name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(largura);
    return edit;
}

// The text of the reply's refusal element (trimmed), empty when there is none.
QString recusa(const QString &resposta, const QString &elemento)
{
    // A blank reply is the server's silence on success, and it is not worth parsing.
    if (resposta.trimmed().isEmpty())
        return {};
    QDomDocument xml;
    // A reply that is not XML gives the same empty text as success. A caller that must notice such
    // a reply has to look at the raw text too, as btnCancelar_OSClick does.
    if (!Carregar_XML(xml, resposta))
        return {};
    // The element's name is a parameter because the commands differ: concluding answers with
    // mensagem_de_rejeicao, finalising and cancelling with mensagem_rejeicao. A wrong name would
    // read as no refusal.
    return xml.documentElement().firstChildElement(elemento).text().trimmed();
}

} // namespace ordem_separacao

using namespace ordem_separacao;

TfrmPR_Ordem_Separacao::TfrmPR_Ordem_Separacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Separacao"));
    setWindowTitle(QStringLiteral("Cadastro de Ordem de Separação"));
    Atalhos_Somente_Habilitados = true;

    using vx::FieldType;
    auto form = Formulario(cdsPR_Ordem_Separacao);
    vx::Field *numero = form.field({"ID_Ordem_Separacao", "O.S.", FieldType::AutoInc, 0, vx::ReadOnly});
    // Hidden and required at once: the user cannot fill it in, so onNewRecord below has to. The
    // status and the person who included the order work the same way, and btnFinalizarClick later
    // tests the required fields for null.
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido de Venda", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Status_Ordem_Separacao", "Status", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *inclusao = form.field({"Data_Inclusao_OS", "Data de Inclusão", FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *conclusao = form.field({"Data_Conclusao_OS", "Data de Conclusão", FieldType::DateTime, 0});
    form.field({"ID_Resp_Conclusao", "Resp. Conclusão", FieldType::Integer, 0, vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});

    auto topo = form.row();
    topo.edit(numero);
    edtStatus = somenteLeitura(topo.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 160);
    btnFinalizar = topo.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnConcluir = topo.layout().button(QStringLiteral("btnConcluir"), QStringLiteral("Concluir"), [this] { btnConcluirClick(); });
    btnCancelar_OS = topo.layout().button(QStringLiteral("btnCancelar_OS"), QStringLiteral("Cancelar"), [this] { btnCancelar_OSClick(); });
    topo.stretch();

    // The sales order comes only from "...", the dates from the window and the server.
    auto venda = form.row();
    venda.edit(pedido)->setReadOnly(true);
    btnProcura_Pedido_Venda =
        venda.layout().button(QStringLiteral("btnProcura_Pedido_Venda"), QStringLiteral("..."), [this] { btnProcura_Pedido_VendaClick(); });
    btnProcura_Pedido_Venda->setAccessibleName(QStringLiteral("Procurar Pedido de Venda"));
    edtCliente = somenteLeitura(venda.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 260);
    venda.stretch();

    auto responsaveis = form.row();
    responsaveis.edit(inclusao)->setReadOnly(true);
    edtResp_Inclusao = somenteLeitura(responsaveis.layout(), QStringLiteral("Incluída por"), QStringLiteral("edtResp_Inclusao"), 200);
    responsaveis.edit(conclusao)->setReadOnly(true);
    edtResp_Conclusao = somenteLeitura(responsaveis.layout(), QStringLiteral("Concluída por"), QStringLiteral("edtResp_Conclusao"), 200);
    responsaveis.stretch();

    dsPR_Ordem_Separacao_Item.setDataSet(&cdsPR_Ordem_Separacao_Item);
    cdsPR_Ordem_Separacao_Item.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item"));
    cdsPR_Ordem_Separacao_Item.setColumnLabels({{"ID_Ordem_Separacao", "O.S."}, {"ID_Ordem_Separacao_Item", "Item da O.S."}});
    // A second dataset on the items' provider, with its own select. btnConcluirClick uses it for
    // the lot balances, so the items shown in the grid stay as they are.
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item"));
    // Size 10 holds six digits, the slash and two digits: order 123 with item 4 gives "000123/04",
    // nine characters.
    cdsPR_Ordem_Separacao_Item.addCalculatedField(QStringLiteral("Numero_de_Pedido"), FieldType::String, 10);
    // An item without a sales order gets an empty text and not a row of zeros.
    cdsPR_Ordem_Separacao_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        const vx::Field *pv = ds.fieldByName(QStringLiteral("ID_Pedido_Venda"));
        ds.fieldByName(QStringLiteral("Numero_de_Pedido"))
            ->setAsString(pv->isNull() ? QString()
                                       : Preencher_Zeros_Esquerda(QString::number(pv->asInteger()), 6) + QLatin1Char('/')
                                             + Preencher_Zeros_Esquerda(
                                                 QString::number(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()), 2));
    };
    grdPR_Ordem_Separacao_Item = form.layout().add(QStringLiteral("grdPR_Ordem_Separacao_Item"), new vx::DBGrid(&dsPR_Ordem_Separacao_Item),
                                                   QStringLiteral("Itens da Ordem de Separação"));
    grdPR_Ordem_Separacao_Item->setReadOnly(true);
    const QString tres = QStringLiteral("#,##0.000");
    // Codigo_Unidade appears twice on purpose, once beside the requested and once beside the
    // separated quantity.
    grdPR_Ordem_Separacao_Item->setColumns({
        {.fieldName = QStringLiteral("ID_Ordem_Separacao_Item"), .title = QStringLiteral("Item")},
        {.fieldName = QStringLiteral("Numero_de_Pedido"), .title = QStringLiteral("P.V./Item")},
        {.fieldName = QStringLiteral("Data_Entrega_Item_PV"), .title = QStringLiteral("Entrega")},
        {.fieldName = QStringLiteral("Numero_de_Lote"), .title = QStringLiteral("Lote")},
        {.fieldName = QStringLiteral("Descricao_Lote"), .title = QStringLiteral("Descrição")},
        {.fieldName = QStringLiteral("Quantidade_Solicitada"), .title = QStringLiteral("Qtde. Solicitada"), .displayFormat = tres},
        {.fieldName = QStringLiteral("Codigo_Unidade"), .title = QStringLiteral("Un.")},
        {.fieldName = QStringLiteral("Qtde_Pecas_Solicitada"), .title = QStringLiteral("Peças Solicitadas")},
        {.fieldName = QStringLiteral("Quantidade_Separada"), .title = QStringLiteral("Qtde. Separada"), .displayFormat = tres},
        {.fieldName = QStringLiteral("Codigo_Unidade"), .title = QStringLiteral("Un.")},
        {.fieldName = QStringLiteral("Qtde_Pecas_Separada"), .title = QStringLiteral("Peças Separadas")},
    });
    grdPR_Ordem_Separacao_Item->onDoubleClick = [this] { grdPR_Ordem_Separacao_ItemDblClick(); };

    // The cast is not checked at run time, so the base window's toolbar must keep a horizontal box
    // layout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnReimprimir_Etiquetas = bar.button(QStringLiteral("btnReimprimir_Etiquetas"), QStringLiteral("etiqueta"),
                                         QStringLiteral("Reimprimir Etiquetas"), [this] { btnReimprimir_EtiquetasClick(); });
    btnVisualizar_PV = bar.button(QStringLiteral("btnVisualizar_PV"), QStringLiteral("pedido_venda"), QStringLiteral("Visualizar PV"),
                                  [this] { btnVisualizar_PVClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });
    btn_Relatorio_de_Ordem_de_Separacao_Pendente =
        bar.button(QStringLiteral("btn_Relatorio_de_Ordem_de_Separacao_Pendente"), QStringLiteral("os_pendentes"),
                   QStringLiteral("O.S. Pendentes"), [this] { btn_Relatorio_de_Ordem_de_Separacao_PendenteClick(); });
    btnImprimir->setVisible(true);

    cdsPR_Ordem_Separacao.setIndexFieldNames(QStringLiteral("ID_Ordem_Separacao"));
    // Wired after the buttons, edits and items dataset exist, because the handler uses them all.
    // Moving this above their creation would let a scroll reach null pointers.
    cdsPR_Ordem_Separacao.afterScroll = [this](vx::ClientDataSet &) { cdsPR_Ordem_SeparacaoAfterScroll(); };
    // Fills what the user does not type. The person recorded here matters later: finalising is
    // offered to that person alone, and changing or deleting the order is refused to others.
    cdsPR_Ordem_Separacao.onNewRecord = [this](vx::ClientDataSet &) {
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        Campo("Data_Inclusao_OS")->setAsDateTime(vx::now());
        Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
        Campo("ID_Status_Ordem_Separacao")->setAsInteger(Status_Aberta);
    };
    resize(1100, 680);
    // Called last, when the events and the widgets are in place. The select for order 0 is a
    // placeholder that FormShow replaces once the inputs are known.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao"),
                   QStringLiteral("Select * From PR_Ordem_Separacao Where ID_Ordem_Separacao = 0"));
}

// Short access to a field of the master dataset. The returned field can be written to although the
// method is const, and onNewRecord and the sales order search rely on that.
vx::Field *TfrmPR_Ordem_Separacao::Campo(const char *Nome) const
{
    return cdsPR_Ordem_Separacao.fieldByName(QString::fromLatin1(Nome));
}

bool TfrmPR_Ordem_Separacao::Tem_Ordem() const
{
    return cdsPR_Ordem_Separacao.active() && !cdsPR_Ordem_Separacao.isEmpty();
}

// Gives 0 when there is no order, so the items select built from it stays valid and asks for the
// items of order 0.
int TfrmPR_Ordem_Separacao::Ordem_Atual() const
{
    return Tem_Ordem() ? int(Campo("ID_Ordem_Separacao")->asInteger()) : 0;
}

int TfrmPR_Ordem_Separacao::Status() const
{
    // The 0 given for an empty list equals none of the four statuses, so the comparisons in the
    // handlers fail without a separate test for a missing record.
    return Tem_Ordem() ? int(Campo("ID_Status_Ordem_Separacao")->asInteger()) : 0;
}

// ---- Handlers ----

void TfrmPR_Ordem_Separacao::FormShow()
{
    // The inputs are taken first because the list's select and the item window opened below depend
    // on them.
    vx::takeProperty(this, "ID_OS_a_Retornar", ID_OS_a_Retornar);
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    vx::takeProperty(this, "Nao_Mostrar_Item_Ordem_Separacao", Nao_Mostrar_Item_Ordem_Separacao);

    // Read before the list opens: opening can scroll, and the scroll handler uses these three
    // flags to show or hide the buttons.
    Pode_Incluir_Alterar_Excluir = frmMain->Verificar_Comportamento_Entidade(23, false);
    Pode_Concluir = frmMain->Verificar_Comportamento_Entidade(24, false);
    Permissao_Cancelar_OS = frmMain->Verificar_Comportamento_Entidade(50, false);

    Sentenca_SQL_Padrao = Sentenca_Lista_Padrao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPR_Ordem_Separacao, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
    // Called directly so the buttons and texts are also set when the list is empty or the base
    // class has changed the state after the reload.
    cdsPR_Ordem_SeparacaoAfterScroll();
    // When the opener named an order, its item window opens at once, unless the opener asked for
    // the order alone.
    if (ID_OS_a_Retornar > 0 && !Nao_Mostrar_Item_Ordem_Separacao)
        grdPR_Ordem_Separacao_ItemDblClick();
}

// Rebuilds what depends on the current order, from the buttons to the items. It also runs for an
// empty list: the status is then 0, the status buttons go away and the texts are cleared.
void TfrmPR_Ordem_Separacao::cdsPR_Ordem_SeparacaoAfterScroll()
{
    const bool ordem = Tem_Ordem();
    const int status = Status();
    const bool doIncluidor = ordem && Campo("ID_Resp_Inclusao")->asInteger() == frmMain->Entidade_Atual;
    // Finalising needs the permission, the open status and the same user who included the order;
    // concluding and cancelling below do not look at who included it.
    btnFinalizar->setVisible(Pode_Incluir_Alterar_Excluir && status == Status_Aberta && doIncluidor);
    btnConcluir->setVisible(Pode_Concluir && status == Status_Finalizada);
    btnCancelar_OS->setVisible(Permissao_Cancelar_OS && status == Status_Concluida);
    btnReimprimir_Etiquetas->setEnabled(status == Status_Concluida);
    btnDados_Cancelamento->setEnabled(status == Status_Cancelada);
    // While a new order is being inserted there may be no sales order chosen yet, so there is
    // nothing to view.
    btnVisualizar_PV->setEnabled(ordem && Ds_padrao.state() != vx::DataSetState::Insert);

    edtResp_Inclusao->setText(ordem && !Campo("ID_Resp_Inclusao")->isNull()
                                  ? Retornar_Descricao_Entidade(int(Campo("ID_Resp_Inclusao")->asInteger()))
                                  : QString());
    edtResp_Conclusao->setText(ordem && !Campo("ID_Resp_Conclusao")->isNull()
                                   ? Retornar_Descricao_Entidade(int(Campo("ID_Resp_Conclusao")->asInteger()))
                                   : QString());
    // Cleared before the lookup, so a failed query leaves an empty box and not the previous
    // order's status.
    edtStatus->clear();
    if (status > 0) {
        try {
            edtStatus->setText(Select_Generico_Valor_SPR(
                                   QStringLiteral("Select IsNull(Descr_Status_Ordem_Separacao, '')  From PR_Status_Ordem_Separacao"
                                                  "  Where ID_Status_Ordem_Separacao = ")
                                   + vx::sqlNumber(status))
                                   .trimmed());
        } catch (const std::exception &) {
            // The error is reported and then dropped, so a failed description does not stop the
            // customer lookup and the opening of the items below.
            vx::information(QStringLiteral("Informar à T.I.!!! Erro na busca da descrição do Status da OS!!!"));
        }
    }
    edtCliente->clear();
    const qint64 pedido = ordem ? Campo("ID_Pedido_Venda")->asInteger() : 0;
    if (pedido > 0) {
        try {
            edtCliente->setText(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(T.Nome_Fantasia, '')  From PG_Terceiro T, VD_Pedido P"
                                                                         "  Where P.ID_Pedido_Venda = %1    and T.ID_Terceiro = P.ID_Terceiro")
                                                              .arg(vx::sqlNumber(pedido)))
                                    .trimmed());
        } catch (const std::exception &) {
            vx::information(QStringLiteral("Informar à T.I.!!! Erro na busca do Nome do Cliente!!!"));
        }
    }
    // Comes after the lookups whose errors are caught above, so the item list follows the current
    // order even when a description could not be read.
    Abrir_Itens();
}

// Reopens the detail list for the current order. The lot number is padded in SQL: for lot 123 the
// text is '00000123', eight characters long, and six characters from position 3 give '000123'. The
// left joins keep an item in the list when its lot or product row is not found; the description
// and the unit are then null.
void TfrmPR_Ordem_Separacao::Abrir_Itens()
{
    // The lot text is the trimmed series and the number in six digits.
    const QString numero = QStringLiteral("RTrim(I.Serie_Lote) + Substring('00000' + Cast(I.ID_Lote as varchar(6)), "
                                          "Len('00000' + Cast(I.ID_Lote as varchar(6))) - 5, 6)");
    // The dataset is closed before its select is replaced, since the new text takes effect at the
    // next opening.
    cdsPR_Ordem_Separacao_Item.close();
    cdsPR_Ordem_Separacao_Item.setCommandText(
        QStringLiteral("Select %1 as Numero_de_Lote, L.Descricao_Lote, P.Codigo_Unidade, I.*"
                       "  From PR_Ordem_Separacao_Item I"
                       "  Left Join CE_Lote L on L.ID_Empresa = I.ID_Empresa and L.Serie_Lote = I.Serie_Lote and L.ID_Lote = I.ID_Lote"
                       "  Left Join CE_Produto P on P.ID_Empresa = L.ID_Empresa and P.ID_Produto = L.ID_Produto"
                       "  Where I.ID_Empresa = %2    and I.ID_Ordem_Separacao = %3"
                       "  Order By I.ID_Ordem_Separacao_Item")
            .arg(numero, vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Ordem_Atual())));
    cdsPR_Ordem_Separacao_Item.open();
}

void TfrmPR_Ordem_Separacao::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // The search button works opposite to navigation: it is available when browsing is switched
    // off, which is when the sales order may be chosen.
    btnProcura_Pedido_Venda->setEnabled(!Yesno);
}

void TfrmPR_Ordem_Separacao::btnIncluirClick()
{
    if (!Pode_Incluir_Alterar_Excluir) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para incluir Ordens de Separação."));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class has just started a new record, so the status text, customer and items of the
    // previous order have to be replaced.
    cdsPR_Ordem_SeparacaoAfterScroll();
}

void TfrmPR_Ordem_Separacao::btnProcura_Pedido_VendaClick()
{
    // The sales order can change while the record is being edited, is open and has no items. Items
    // store the sales order number themselves, so changing it under them would leave the order and
    // its items pointing to different sales orders.
    if (!Editando() || !cdsPR_Ordem_Separacao_Item.isEmpty() || Status() != Status_Aberta)
        return;
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), this,
        [](QWidget &w) {
            // Sets up the search window before it appears. The two dotted names address a control
            // inside it: its status is preset to 9 and then disabled, so the user cannot widen the
            // search.
            w.setProperty("Flag_Grid", true);
            w.setProperty("Flag_Select_Todos_Campos_Pedidos", false);
            w.setProperty("Retornar_Somente_ID_Pedido_Venda", true);
            w.setProperty("dblkpID_Status_Pedido.KeyValue", 9);
            w.setProperty("dblkpID_Status_Pedido.Enabled", false);
        },
        [&](QWidget &w) { escolhido = w.property("ID_Pedido_Retorno").toInt(); });
    // The result starts at 0 and stays so when nothing was picked; the record then keeps the sales
    // order it had.
    if (escolhido == 0)
        return;
    if (Verificar_Cliente_Bloqueado_Producao(Retornar_Cliente_Pedido_Venda(escolhido)))
        return;
    // The order being edited does not count against itself.
    const QString abertas = Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Count(*), 0)  From PR_Ordem_Separacao  Where ID_Empresa = %1"
                       "    and ID_Status_Ordem_Separacao = %2    and ID_Pedido_Venda = %3    and ID_Ordem_Separacao <> %4")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Status_Aberta), vx::sqlNumber(escolhido),
                 vx::sqlNumber(Campo("ID_Ordem_Separacao")->isNull() ? 0 : Campo("ID_Ordem_Separacao")->asInteger())));
    // One other open order for the same sales order is enough to refuse. A new order has a null
    // number, which the query replaces by 0 so that the comparison still works.
    if (vx::strToIntDef(abertas.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Existe uma Ordem de Separação não finalizada para o \rPedido de Venda selecionado."));
        return;
    }
    // Written after the blocked customer and the duplicate order have been ruled out, so a refused
    // choice leaves the record untouched.
    Campo("ID_Pedido_Venda")->setAsInteger(escolhido);
    // Filled here because setting a field does not scroll the dataset, and the customer's name
    // would otherwise stay that of the previous choice until the next scroll.
    edtCliente->setText(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Nome_Fantasia, '')  From PG_Terceiro  Where ID_Terceiro = ")
                                                  + vx::sqlNumber(Retornar_Cliente_Pedido_Venda(escolhido)))
                            .trimmed());
}

void TfrmPR_Ordem_Separacao::btnconfirmarClick()
{
    // Starts as false so that the early returns below read as a failed save; after the base class
    // has run, the flag tells whether the save went through.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // Tested before the base class saves. The focus goes to the search button because the field
    // itself is read-only and cannot be typed into.
    if (Campo("ID_Pedido_Venda")->isNull() || Campo("ID_Pedido_Venda")->asInteger() == 0) {
        vx::information(QStringLiteral("É obrigatório selecionar um Pedido de Venda."));
        btnProcura_Pedido_Venda->setFocus();
        return;
    }
    // Has to be read before the save, because a successful save ends the insert state and the
    // question could no longer be answered.
    const bool inserindo = Ds_padrao.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // Reloads after an insert, so the window works with the stored record; a plain change does not
    // need it.
    if (inserindo)
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Ordem_Separacao"), true);
    cdsPR_Ordem_SeparacaoAfterScroll();
}

void TfrmPR_Ordem_Separacao::btnAlterarClick()
{
    if (!Tem_Ordem())
        return;
    // Three refusals share one message: no permission, an order already concluded, or an order
    // included by someone else.
    if (!Pode_Incluir_Alterar_Excluir || Status() == Status_Concluida
        || Campo("ID_Resp_Inclusao")->asInteger() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para alterar Ordens de Separação."));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    cdsPR_Ordem_SeparacaoAfterScroll();
}

void TfrmPR_Ordem_Separacao::btnExcluirClick()
{
    // Reset first, so a refusal below is not mistaken for a deletion that went through.
    Atualizacao_OK = false;
    if (!Tem_Ordem())
        return;
    if (!Pode_Incluir_Alterar_Excluir || Campo("ID_Resp_Inclusao")->asInteger() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para excluir Ordens de Separação."));
        return;
    }
    if (Status() == Status_Concluida || Status() == Status_Cancelada) {
        vx::information(QStringLiteral("Ordens de Separação Concluídas ou Canceladas não podem ser excluídas!"));
        return;
    }
    // The items are not deleted along with the order; the user has to remove them first through
    // the item window.
    if (!cdsPR_Ordem_Separacao_Item.isEmpty()) {
        vx::information(QStringLiteral("Antes de excluir uma Ordem de Separação é necessário excluir todos os seus Itens."));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    cdsPR_Ordem_SeparacaoAfterScroll();
}

void TfrmPR_Ordem_Separacao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling an edit brings back the former values, so the looked-up texts, which are not
    // bound to the dataset, have to be read again.
    cdsPR_Ordem_SeparacaoAfterScroll();
}

void TfrmPR_Ordem_Separacao::grdPR_Ordem_Separacao_ItemDblClick()
{
    // The item window works on a stored order with a sales order, so it does not open while the
    // order is still being edited.
    if (!Tem_Ordem() || Editando() || Campo("ID_Pedido_Venda")->isNull() || Campo("ID_Pedido_Venda")->asInteger() == 0)
        return;
    // Either permission is enough here, so a user who may conclude but not include can still open
    // the items.
    if (!Pode_Incluir_Alterar_Excluir && !Pode_Concluir) {
        vx::information(QStringLiteral("O usuário atual não pode incluir ou alterar itens da Ordem de Separação."));
        return;
    }
    // With no items the window receives item 0, which is how the first item of an order gets
    // entered from an empty grid.
    const int item = cdsPR_Ordem_Separacao_Item.isEmpty()
                         ? 0
                         : int(cdsPR_Ordem_Separacao_Item.fieldByName(QStringLiteral("ID_Ordem_Separacao_Item"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Separacao_Item"), this, [&](QWidget &w) {
        w.setProperty("FID_Pedido_Venda", int(Campo("ID_Pedido_Venda")->asInteger()));
        w.setProperty("FID_Ordem_Separacao", Ordem_Atual());
        w.setProperty("FID_Ordem_Separacao_Item", item);
        // The sales order item and the delivery date came from the opener together with the
        // order's number, so they are passed on when such a number was given.
        if (ID_OS_a_Retornar > 0) {
            w.setProperty("FID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
            w.setProperty("FData_Entrega_Item_PV", Data_Entrega_Item_PV);
        }
    });
    // The item window may have changed quantities or added items, so the order and its items are
    // read again after it.
    Recarregar_no_Mesmo_Registro();
}

void TfrmPR_Ordem_Separacao::btnFinalizarClick()
{
    if (!Tem_Ordem())
        return;
    if (Entregas_Bloqueadas() > 0) {
        vx::information(QStringLiteral("Existe PV/Item/Entrega em status que impede a finalização da O.S.!"));
        return;
    }
    if (Editando())
        return;
    // The status is read from the server and not from the list, because another user may have
    // moved the order since it was loaded.
    if (Status_Atual_no_Servidor() != Status_Aberta) {
        vx::information(QStringLiteral("O.S. em status que impede a finalização!"));
        return;
    }
    // Goes through the fields by their required flag, so a field declared as required in the
    // constructor is covered here without a change. The message uses the field's label.
    for (int i = 0; i < cdsPR_Ordem_Separacao.fieldCount(); ++i) {
        const vx::Field *f = cdsPR_Ordem_Separacao.field(i);
        if (f->required() && f->isNull()) {
            vx::information(QStringLiteral("O campo %1 é obrigatório e precisa ser preenchido").arg(f->displayLabel()));
            return;
        }
    }
    if (cdsPR_Ordem_Separacao_Item.isEmpty()) {
        vx::information(QStringLiteral("Esta Ordem de Separação não tem Itens.\rNão pode ser Finalizada."));
        return;
    }
    // Stops at the first lot that is waiting for inspection, which leaves that item current in the
    // grid.
    for (cdsPR_Ordem_Separacao_Item.first(); !cdsPR_Ordem_Separacao_Item.eof(); cdsPR_Ordem_Separacao_Item.next())
        if (Verificar_Lote_Aguardando_Inspecao(cdsPR_Ordem_Separacao_Item.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed(),
                                               int(cdsPR_Ordem_Separacao_Item.fieldByName(QStringLiteral("ID_Lote"))->asInteger())))
            return;
    // Asked after the checks have passed, so the user is not made to confirm something that would
    // then be refused.
    if (!vx::confirm(QStringLiteral("Esta Ordem de Separação será Finalizada.") + kConfirmaOperacao))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_pr_ordem_separacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(Ordem_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_ordem_separacao"), QString::number(Status_Finalizada));
    // The reload shows what the server stored; a refusal is also said.
    const QString resposta = Enviar_Comando_SPR(Texto_Comando_XML(comando));
    // Done for accepted and refused commands alike: a refusal can mean that the order on screen is
    // out of date.
    Recarregar_no_Mesmo_Registro();
    if (const QString texto = recusa(resposta, QStringLiteral("mensagem_rejeicao")); !texto.isEmpty())
        vx::information(texto);
}

void TfrmPR_Ordem_Separacao::btnConcluirClick()
{
    if (!Tem_Ordem())
        return;
    if (Entregas_Bloqueadas() > 0) {
        vx::information(QStringLiteral("Existe PV/Item/Entrega em status que impede a conclusão da O.S.!"));
        return;
    }
    // Kept because the list is reopened with another select below, and the number is compared
    // again afterwards to decide about the labels.
    const int ordem = Ordem_Atual();
    const QString sempecas = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Ordem_Separacao_Item I, VD_Pedido_Item P"
                       "  Where I.ID_Ordem_Separacao = %1    and I.ID_Status_OS_Item = 1"
                       "    and P.ID_Pedido_Venda = I.ID_Pedido_Venda    and P.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                       "    and P.Faturamento_por_Pecas = 'S'    and (I.Qtde_Pecas_Separada is null or I.Qtde_Pecas_Separada <= 0)")
            .arg(vx::sqlNumber(ordem)));
    // Counts items of status 1 whose sales order item is billed by pieces but which have no
    // separated pieces. It applies even when no pieces were requested, a case that the loop
    // further down does not catch.
    if (vx::strToIntDef(sempecas.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Algum dos itens separados não tem a Quantidade de Peças informada e esta vinculado a um Pedido de "
                                       "Venda que será faturado por peças!"));
        return;
    }
    if (Editando())
        return;
    if (Status_Atual_no_Servidor() != Status_Finalizada) {
        vx::information(QStringLiteral("O.S. em status que impede a Conclusão!"));
        return;
    }
    vx::ClientDataSet &itens = cdsPR_Ordem_Separacao_Item;
    for (itens.first(); !itens.eof(); itens.next()) {
        // Items with another status take no part in the conclusion, so their quantities are not
        // looked at.
        if (itens.fieldByName(QStringLiteral("ID_Status_OS_Item"))->asInteger() != 1)
            continue;
        const vx::Field *solicitadas = itens.fieldByName(QStringLiteral("Qtde_Pecas_Solicitada"));
        // Pieces are demanded when pieces were requested. An item asking for 10 pieces with 5.250
        // separated and 0 pieces is refused; if the requested pieces are null or 0, a quantity
        // above zero is enough.
        const bool pecas = !solicitadas->isNull() && solicitadas->asInteger() != 0;
        if (itens.fieldByName(QStringLiteral("Quantidade_Separada"))->asDecimal() <= vx::Decimal()
            || (pecas && itens.fieldByName(QStringLiteral("Qtde_Pecas_Separada"))->asInteger() <= 0)) {
            vx::information(QStringLiteral("Não foram registradas corretamente as Quantidades Separadas nos itens da Ordem de Separação.\r"
                                           "Insira as Quantidades Separadas antes de concluir."));
            return;
        }
    }
    // Lots of third parties: the order's separations of one lot together may not exceed its
    // balance (the cancelled items take nothing).
    cdsAuxiliar.close();
    // Adds up the items per lot before comparing, because each could fit alone while the sum does
    // not: with a balance of 6.000, items of 3.000 and 4.000 total 7.000 and are refused. Lots
    // owned by the current company's own third party are left out by the comparison with
    // Proprietario_Lote. The balance is joined by warehouse and third party as well as by lot.
    cdsAuxiliar.setCommandText(
        QStringLiteral("Select I.ID_Empresa, I.Serie_Lote, I.ID_Lote, S.Saldo_Atual_Lote,"
                       " IsNull(Sum(I.Quantidade_Separada), 0) as Qtde_Total_Separada"
                       "  From PR_Ordem_Separacao_Item I, CE_Lote L, CE_Lote_Saldo S"
                       "  Where I.ID_Empresa = %1    and I.ID_Ordem_Separacao = %2    and I.ID_Status_OS_Item = 1"
                       "    and L.ID_Empresa = I.ID_Empresa    and L.Serie_Lote = I.Serie_Lote    and L.ID_Lote = I.ID_Lote"
                       "    and L.Proprietario_Lote <> %3"
                       "    and S.ID_Empresa = I.ID_Empresa    and S.Serie_Lote = I.Serie_Lote    and S.ID_Lote = I.ID_Lote"
                       "    and S.ID_Almoxarifado = I.ID_Almoxarifado    and S.ID_Terceiro = I.ID_Terceiro"
                       "  Group By I.ID_Empresa, I.Serie_Lote, I.ID_Lote, S.Saldo_Atual_Lote")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ordem), vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
    cdsAuxiliar.open();
    // A total equal to the balance passes; using up the lot completely is allowed.
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next())
        if (cdsAuxiliar.fieldByName(QStringLiteral("Saldo_Atual_Lote"))->asDecimal()
            < cdsAuxiliar.fieldByName(QStringLiteral("Qtde_Total_Separada"))->asDecimal()) {
            vx::information(QStringLiteral("Quantidade Separada do Lote pertencente a um Terceiro, excede a quantidade atual do estoque. "
                                           "Favor verificar!"));
            return;
        }
    if (!vx::confirm(QStringLiteral("Esta Ordem de Separação será Concluída.") + kConfirmaOperacao))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("concluir_pr_ordem_separacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(ordem));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_conclusao"), QString::number(frmMain->Entidade_Atual));
    // Disabled while the command runs, so a second click cannot send the conclusion twice.
    btnConcluir->setEnabled(false);
    QString resposta;
    try {
        resposta = Enviar_Comando_SPR(Texto_Comando_XML(comando));
    } catch (...) {
        // Enabled again before the error goes on to the caller; otherwise a failed call would
        // leave the button dead until the window was opened again.
        btnConcluir->setEnabled(true);
        throw;
    }
    btnConcluir->setEnabled(true);
    if (const QString texto = recusa(resposta, QStringLiteral("mensagem_de_rejeicao")); !texto.isEmpty()) {
        vx::information(texto);
        // A refusal leaves the list as loaded and refreshes the texts, the buttons and the items,
        // then returns before the labels.
        cdsPR_Ordem_SeparacaoAfterScroll();
        return;
    }
    // The default list holds orders of status 1 and 2, so a reload with it would drop the order
    // just concluded. A select for this one order keeps it on screen, and its labels can be
    // printed next.
    Sentenca_SQL_Atual = QStringLiteral("Select * From PR_Ordem_Separacao Where ID_Ordem_Separacao = ") + vx::sqlNumber(ordem);
    Reabrir_Tabela(cdsPR_Ordem_Separacao, Sentenca_SQL_Atual);
    cdsPR_Ordem_SeparacaoAfterScroll();
    // The labels are offered if the reload did bring the same order back; the handler called here
    // then tests the status it loaded.
    if (Ordem_Atual() == ordem)
        btnReimprimir_EtiquetasClick();
}

void TfrmPR_Ordem_Separacao::btnCancelar_OSClick()
{
    if (!Tem_Ordem() || !vx::confirm(QStringLiteral("Esta Ordem de Separação será Cancelada.") + kConfirmaOperacao))
        return;
    // Closing the box gives no value and confirming it blank gives an empty text. Both end with
    // the same message and nothing is sent.
    const std::optional<QString> motivo = vx::inputBox(QStringLiteral("Cancelamento de OS"), QStringLiteral("Informe o motivo :"));
    if (!motivo || motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("estornar_pr_ordem_separacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(Ordem_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), *motivo);
    const QString resposta = Enviar_Comando_SPR(Texto_Comando_XML(comando));
    // Here a reply that is not blank counts as a refusal, even if it is not XML: the element's
    // text is shown when there is one, and the raw reply otherwise.
    if (!resposta.trimmed().isEmpty()) {
        const QString texto = recusa(resposta, QStringLiteral("mensagem_rejeicao"));
        vx::information(texto.isEmpty() ? resposta.trimmed() : texto);
        return;
    }
    // Reached after an empty reply, so the reload brings in the cancelled status and its date,
    // reason and author.
    Recarregar_no_Mesmo_Registro();
}

void TfrmPR_Ordem_Separacao::btnImprimirClick()
{
    // The sheet can be printed while the order is finalised and once it is concluded; open and
    // cancelled orders are refused, and so is an empty list.
    if (!Tem_Ordem() || (Status() != Status_Finalizada && Status() != Status_Concluida)) {
        vx::information(QStringLiteral("Status da O.S. não permite a impressão, verifique!"));
        return;
    }
    TrptPR_Ordem_Separacao folha(this);
    folha.ID_Ordem_Separacao = Ordem_Atual();
    {
        // The block limits the waiting message to the reading of the header, so it is gone before
        // the preview opens.
        Mensagem_Aguarde aguarde;
        folha.Montar_Cabecalho_Report();
    }
    folha.Visualizar();
}

void TfrmPR_Ordem_Separacao::btn_Relatorio_de_Ordem_de_Separacao_PendenteClick()
{
    // Does not depend on the current order, so it runs without a record test.
    TrptPR_Ordem_Separacao_Pendente pendentes(this);
    pendentes.Visualizar();
}

void TfrmPR_Ordem_Separacao::btnReimprimir_EtiquetasClick()
{
    // Also reached from btnConcluirClick, which reopens the order first: the status tested here is
    // the loaded one, and it would still be the old one without that reload.
    if (Status() != Status_Concluida) {
        vx::information(QStringLiteral("Para reimprimir as etiquetas é necessário que a Ordem de Separação esteja concluída."));
        return;
    }
    const int ordem = Ordem_Atual();
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Ordem_Separacao", ordem);
    });
}

void TfrmPR_Ordem_Separacao::btnVisualizar_PVClick()
{
    if (!Tem_Ordem())
        return;
    // Copied before the window opens, so the setup lambda does not have to read the dataset.
    const int pedido = int(Campo("ID_Pedido_Venda")->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda"), this,
                                        [&](QWidget &w) { w.setProperty("ID_Pedido_Venda_Inicial", pedido); });
}

void TfrmPR_Ordem_Separacao::btnDados_CancelamentoClick()
{
    if (!Tem_Ordem())
        return;
    TfrmMotivo_de_Cancelamento motivo(this);
    motivo.Identificador_Processo = QStringLiteral("O.S.: ") + QString::number(Ordem_Atual());
    // A missing date is shown as an empty text; formatting the null field would otherwise produce
    // some date that was not stored.
    motivo.Data_Cancelamento = Campo("Data_Cancelamento")->isNull() ? QString() : vx::dateTimeToStr(Campo("Data_Cancelamento")->asDateTime());
    motivo.Motivo_Cancelamento = Campo("Motivo_Cancelamento")->asString();
    motivo.ID_Entidade_Resp_Cancelamento = int(Campo("ID_Resp_Cancelamento")->asInteger());
    vx::showModal(motivo);
}

void TfrmPR_Ordem_Separacao::btnFiltrarClick()
{
    TfrmProcura_PR_Ordem_Separacao procura(this);
    vx::showModal(procura);
    // An empty text from the search brings back the default list, built anew and not taken from
    // Sentenca_SQL_Padrao; both come from the same method.
    Sentenca_SQL_Atual = procura.Sentenca_SQL.isEmpty() ? Sentenca_Lista_Padrao() : procura.Sentenca_SQL;
    Reabrir_Tabela(cdsPR_Ordem_Separacao, Sentenca_SQL_Atual);
    cdsPR_Ordem_SeparacaoAfterScroll();
}

// ---- Operations ----

QString TfrmPR_Ordem_Separacao::Sentenca_Lista_Padrao() const
{
    // An order named by the opener is loaded whatever its status, company or author, so a
    // concluded or cancelled order can be shown too.
    if (ID_OS_a_Retornar > 0)
        return QStringLiteral("Select * From PR_Ordem_Separacao Where ID_Ordem_Separacao = %1 Order By ID_Ordem_Separacao")
            .arg(vx::sqlNumber(ID_OS_a_Retornar));
    // Otherwise the list holds the current user's own unfinished orders in the current company:
    // open ones and those finalised but not yet concluded.
    return QStringLiteral("Select * From PR_Ordem_Separacao Where ID_Empresa = %1 and ID_Status_Ordem_Separacao In (1, 2)"
                          " and ID_Resp_Inclusao = %2 Order By ID_Ordem_Separacao")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
}

void TfrmPR_Ordem_Separacao::Recarregar_no_Mesmo_Registro()
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Ordem_Separacao"), false);
    // Called directly after the reload so the texts, buttons and items match the row even if
    // returning to the same record caused no scroll.
    cdsPR_Ordem_SeparacaoAfterScroll();
}

int TfrmPR_Ordem_Separacao::Status_Atual_no_Servidor() const
{
    // When there is no such order the answer cannot be read as a number and becomes 0. That equals
    // no status, so finalising and concluding are both refused.
    return vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select ID_Status_Ordem_Separacao  From PR_Ordem_Separacao"
                                                                    "  Where ID_Ordem_Separacao = ")
                                                     + vx::sqlNumber(Ordem_Atual()))
                               .trimmed(),
                           0);
}

int TfrmPR_Ordem_Separacao::Entregas_Bloqueadas() const
{
    // Counts the pairs of item and delivery that block the order, matched by sales order, item and
    // delivery date. Items of status 2 are ignored, so one blocked delivery used solely by such an
    // item does not hold the order back. Finalising and concluding both stop on a count above 0.
    return vx::strToIntDef(
        Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From PR_Ordem_Separacao_Item I, VD_Pedido_Item_Entrega E"
                                                 "  Where I.ID_Ordem_Separacao = %1    and I.ID_Status_OS_Item <> 2"
                                                 "    and E.ID_Pedido_Venda = I.ID_Pedido_Venda    and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                                                 "    and E.Data_Entrega_Item_PV = I.Data_Entrega_Item_PV    and E.ID_Status_PV_Item_Entrega In (2, 3)")
                                      .arg(vx::sqlNumber(Ordem_Atual())))
            .trimmed(),
        0);
}

void registerWindows_UfrmPR_Ordem_Separacao()
{
    // Other windows open this one through the registry by this text, so it has to match the name
    // they use.
    vx::registerWindow<TfrmPR_Ordem_Separacao>(QStringLiteral("TfrmPR_Ordem_Separacao"));
}
