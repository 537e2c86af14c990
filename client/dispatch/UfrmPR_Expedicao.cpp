/*
 * Maintains dispatch orders: creates, edits, filters and cancels them, prints their labels and
 * sends them to credit. The record lives in cdsPR_Expedicao, and a change of row runs
 * cdsPR_ExpedicaoAfterScroll, which reads the related names and balances and sets the buttons by
 * the stored status. A new order goes through btnIncluirClick, the sales item picker and
 * btnconfirmarClick, whose checks on limit, product group and stock come before the base class
 * writes it. Cancelling and the credit step are XML commands answered by the server, after which
 * the list is reopened on the same record.
 */
#include "client/dispatch/UfrmPR_Expedicao.h"

#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Expedicao.h"
#include "client/dispatch/UfrmProcura_PR_Ordem_Expedicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <exception>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace ordem_expedicao {

const QString kSemPermissao = QStringLiteral("O usuário não tem permissão para Incluir, Cancelar e Excluir Ordens de Expedição.");
// Upper limit for the net and for the gross quantity of one order. It is kept as text because
// btnconfirmarClick builds a Decimal from it, so the comparison does not pass through a
// floating-point value.
const QString kQuantidadeMaxima = QStringLiteral("40");

// Builds a read-only box for text that is not a field of the record; Mostrar_Dados_Expedicao fills
// these boxes. The width may grow by 80 from the given minimum, so edtStatus with 160 stays
// between 160 and 240.
QLineEdit *mostrador(vx::FormBuilder &form, const QString &caption, const QString &name, int largura)
{
    auto *edit = form.field<QLineEdit>(caption, name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(largura);
    edit->setMaximumWidth(largura + 80);
    return edit;
}

// Negative balances are shown as zero: with 10 ordered and 12 served the difference is -2, and the
// box reads 0.000. This affects the display alone, not the stock check on confirming.
QString quantidade(const vx::Decimal &valor)
{
    return vx::formatFloat(QStringLiteral("#,##0.000"), valor < vx::Decimal() ? vx::Decimal() : valor);
}

} // namespace ordem_expedicao

using ordem_expedicao::kSemPermissao;

TfrmPR_Expedicao::TfrmPR_Expedicao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Expedicao"));
    setWindowTitle(QStringLiteral("Ordem de Expedição"));
    Atalhos_Somente_Habilitados = true;

    // Creation: the right, the exit types, the distribution types.
    Permitir_Alt_Inc_Excl = frmMain->Verificar_Comportamento_Entidade(60, false);
    // Opened on key 0 first to tie the dataset to its module and provider; the next call then
    // replaces the statement through Reabrir_Tabela, which takes neither name.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Entrada_Saida = 0"));
    Carregar_Tipos_de_Saida(false);
    Abrir_Tabela(cdsPG_Tipo_Distribuicao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Distribuicao"),
                 QStringLiteral("Select * From PG_Tipo_Distribuicao"));

    using vx::FieldType;
    auto form = Formulario(cdsPR_Expedicao);
    vx::Field *numero = form.field({"ID_Expedicao", "Expedição", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido", FieldType::Integer, 0});
    vx::Field *item = form.field({"ID_Pedido_Venda_Item", "Item", FieldType::Integer, 0});
    vx::Field *entrega = form.field({"Data_Entrega_Item_PV", "Data Entrega", FieldType::Date});
    // These four fields identify the lot balance the material leaves from. They are hidden and
    // required, so they are filled by the picker, or released for a while by Requerer_Lote when an
    // order has no lot.
    form.field({"Serie_Lote", "Série do Lote", FieldType::FixedString, 1, vx::Required | vx::Hidden});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Status_Expedicao", "Status", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data", FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Inclusão", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *conclusao = form.field({"Data_Conclusao", "Data", FieldType::DateTime, 0});
    form.field({"ID_Resp_Conclusao", "Conclusão", FieldType::Integer, 0, vx::Hidden});
    vx::Field *paraEntrega = form.field({"Data_para_Entrega", "Data para Entrega", FieldType::Date});
    vx::Field *liberada = form.field({"Quantidade_Liberada", "Qtde. Liberada", FieldType::BCD, 0, vx::Required});
    vx::Field *observacao = form.field({"Observacao_Expedicao", "Observação", FieldType::String, 100});
    vx::Field *fardos = form.field({"Qtde_Fardos_Liberada", "Fardos Liberado", FieldType::Integer, 0});
    vx::Field *bruta = form.field({"Quantidade_Bruta_Liberada", "Qtde. Bruta Liberada", FieldType::BCD, 0, vx::Required});
    vx::Field *pecas = form.field({"Qtde_Pecas_Liberada", "Peças Liberada", FieldType::Integer, 0});
    form.field({"ID_Terceiro_Processo", "Terceiro do Processo", FieldType::Integer, 0, vx::Hidden});
    vx::Field *op = form.field({"ID_Ordem_Producao", "Número OP", FieldType::Integer, 0});
    vx::Field *proc = form.field({"ID_Ordem_Producao_Proc", "Proc.", FieldType::Integer, 0});
    vx::Field *saida = form.field({"ID_Entrada_Saida", "Tipo de Operação de Saída", FieldType::Integer, 0, vx::Required});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    vx::Field *distribuicao = form.field({"ID_Tipo_Distribuicao", "Tipo de de Distribuição", FieldType::Integer, 0});
    form.field({"Ordem_de_Expedicao_Emitida", "Emitida", FieldType::FixedString, 1, vx::Hidden});
    // Net and gross quantities carry three decimals, the same scale to which btnconfirmarClick
    // rounds before comparing with the stock.
    for (vx::Field *q : {liberada, bruta}) {
        q->setPrecision(18, 3);
        q->setDisplayFormat(QStringLiteral("0.000"));
    }

    auto topo = form.row();
    topo.edit(numero)->setMaximumWidth(90);
    lkpID_Entrada_Saida = topo.lookup(saida, cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"),
                                      QStringLiteral("lkpID_Entrada_Saida"));
    lkpID_Entrada_Saida->setMinimumWidth(260);
    edtStatus = ordem_expedicao::mostrador(topo.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 160);
    btnCancelar_Expedicao =
        topo.layout().button(QStringLiteral("btnCancelar_Expedicao"), QStringLiteral("Cancelar"), [this] { btnCancelar_ExpedicaoClick(); });
    topo.stretch();

    auto processo = form.row();
    edtTerceiro_Processo = ordem_expedicao::mostrador(processo.layout(), QStringLiteral("Terceiro do Processo / Devolução"),
                                     QStringLiteral("edtTerceiro_Processo"), 240);
    for (vx::Field *f : {op, proc}) {
        auto *edit = processo.edit(f);
        edit->setReadOnly(true);
        edit->setMaximumWidth(90);
    }
    processo.stretch();

    auto venda = form.row();
    // Order, item and delivery date cannot be typed. They are set together from one choice in the
    // picker behind the button below, which keeps the three consistent with each other.
    for (vx::Field *f : {pedido, item}) {
        auto *edit = venda.edit(f);
        edit->setReadOnly(true);
        edit->setMaximumWidth(90);
    }
    venda.date(entrega)->setReadOnly(true);
    btnProcurar_Pedido_Item_Entrega = venda.layout().button(QStringLiteral("btnProcurar_Pedido_Item_Entrega"), QStringLiteral("..."),
                                                            [this] { btnProcurar_Pedido_Item_EntregaClick(); });
    btnProcurar_Pedido_Item_Entrega->setAccessibleName(QStringLiteral("Procurar Entrega de Item de Pedido de Venda"));
    edtCliente = ordem_expedicao::mostrador(venda.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 200);
    edtQuantidade_Pendente = ordem_expedicao::mostrador(venda.layout(), QStringLiteral("Quantidade Pendente"), QStringLiteral("edtQuantidade_Pendente"), 90);
    venda.stretch();

    auto lote = form.group(QStringLiteral("gbLote"), QStringLiteral("Lote"));
    auto loteLinha = lote.row();
    edtNumero_Lote = ordem_expedicao::mostrador(loteLinha.layout(), QStringLiteral("Número"), QStringLiteral("edtNumero_Lote"), 80);
    edtDescricao_Lote = ordem_expedicao::mostrador(loteLinha.layout(), QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote"), 280);
    edtSaldo_Atual = ordem_expedicao::mostrador(loteLinha.layout(), QStringLiteral("Saldo Atual"), QStringLiteral("edtSaldo_Atual"), 90);
    loteLinha.stretch();
    auto loteLocal = lote.row();
    edtAlmoxarifado = ordem_expedicao::mostrador(loteLocal.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"), 200);
    edtTerceiro = ordem_expedicao::mostrador(loteLocal.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), 280);
    loteLocal.stretch();

    auto operacao = form.group(QStringLiteral("gbOperacao_Expedicao"), QStringLiteral("Operação de Expedição"));
    auto quantidades = operacao.row();
    edtData_para_Entrega = quantidades.date(paraEntrega, QStringLiteral("edtData_para_Entrega"));
    edtQuantidade_Liberada = quantidades.calc(liberada, QStringLiteral("edtQuantidade_Liberada"));
    quantidades.calc(bruta, QStringLiteral("edtQuantidade_Bruta_Liberada"));
    quantidades.calc(fardos, QStringLiteral("edtQtde_Fardos_Liberada"));
    quantidades.calc(pecas, QStringLiteral("edtQtde_Pecas_Liberada"));
    quantidades.stretch();
    auto tipos = operacao.row();
    lkpID_Tipo_Distribuicao = tipos.lookup(distribuicao, cdsPG_Tipo_Distribuicao, QStringLiteral("ID_Tipo_Distribuicao"),
                                           QStringLiteral("Descricao_Tipo_Distribuicao"), QStringLiteral("lkpID_Tipo_Distribuicao"));
    lkpID_Tipo_Distribuicao->setMaximumWidth(300);
    edtTipo_Distribuicao_PV = ordem_expedicao::mostrador(tipos.layout(), QStringLiteral("Distribuição do Pedido"), QStringLiteral("edtTipo_Distribuicao_PV"), 160);
    tipos.stretch();
    form.edit(observacao, QStringLiteral("edtObservacao_Expedicao"))->setMaximumWidth(560);

    auto responsaveis = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis")).row();
    edtResp_Inclusao = ordem_expedicao::mostrador(responsaveis.layout(), QStringLiteral("Inclusão"), QStringLiteral("edtResp_Inclusao"), 200);
    responsaveis.edit(inclusao)->setReadOnly(true);
    edtResp_Conclusao = ordem_expedicao::mostrador(responsaveis.layout(), QStringLiteral("Conclusão"), QStringLiteral("edtResp_Conclusao"), 200);
    responsaveis.edit(conclusao)->setReadOnly(true);
    responsaveis.stretch();

    // The gross quantity follows the net one while it is still empty.
    vx::onExit(edtQuantidade_Liberada, [this] {
        // Leaving the box also happens while the record is merely being viewed; without this test
        // the handler would write to a record that is not being edited.
        if (!Editando())
            return;
        vx::Field *brutaAtual = Campo("Quantidade_Bruta_Liberada");
        // A gross quantity already above zero is kept. With gross empty, a net of 12.5 makes it
        // 12.5; if the net is then changed to 13, the gross stays at 12.5 until the user alters
        // it.
        if (brutaAtual->isNull() || brutaAtual->asDecimal() <= vx::Decimal())
            brutaAtual->setAsDecimal(Campo("Quantidade_Liberada")->asDecimal());
    });

    // The cast is unchecked, so it relies on the toolbar inherited from the base class having a
    // horizontal box layout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnDados_do_Cancelamento = bar.button(QStringLiteral("btnDados_do_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                          QStringLiteral("Dados do Cancelamento"), [this] { btnDados_do_CancelamentoClick(); });
    btnEnviar_OE_ao_Credito = bar.button(QStringLiteral("btnEnviar_OE_ao_Credito"), QStringLiteral("credito"),
                                         QStringLiteral("Enviar Ordem de Expedição para o Crédito"), [this] { btnEnviar_OE_ao_CreditoClick(); });
    // The inherited print button prints labels in this window; see btnImprimirClick.
    btnImprimir->setToolTip(QStringLiteral("Imprimir Etiqueta"));

    // Both hooks are set before Abrir_Cadastro opens the dataset, so they are in place for
    // whatever that opening raises.
    cdsPR_Expedicao.afterScroll = [this](vx::ClientDataSet &) { cdsPR_ExpedicaoAfterScroll(); };
    // Company, status, date and person of inclusion are required but hidden or read-only, so
    // without these defaults a new order could not be completed by the user. The status starts as
    // ready, and the picker may change it to awaiting credit when the sales order has not been
    // released.
    cdsPR_Expedicao.onNewRecord = [this](vx::ClientDataSet &) {
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        Campo("ID_Status_Expedicao")->setAsInteger(Status_Pronta);
        Campo("Data_Inclusao")->setAsDateTime(vx::now());
        Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
        Campo("Ordem_de_Expedicao_Emitida")->setAsString(QStringLiteral("N"));
    };
    resize(1100, 700);
    // Neither column is declared as a form field above, so their titles have to be given here.
    Tabela_Padrao().setColumnLabels({{"ID_Ordem_Separacao", "Ordem de Separação"}, {"ID_Ordem_Separacao_Item", "Item da Ordem de Separação"}});
    // The condition on ID_Expedicao = 0 opens the table for its structure, without loading the
    // company's orders. The user brings orders in with btnFiltrarClick or adds a new one.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Expedicao"),
                   QStringLiteral("Select * From PR_Expedicao Where ID_Empresa = %1 and ID_Status_Expedicao = 1 and ID_Expedicao = 0")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Habilitar_Edicao(false);
    // Called once by hand, so that the buttons and boxes match the opened dataset even if opening
    // it raised no scroll.
    cdsPR_ExpedicaoAfterScroll();
}

vx::Field *TfrmPR_Expedicao::Campo(const char *Nome) const
{
    return cdsPR_Expedicao.fieldByName(QString::fromLatin1(Nome));
}

// Null reads as 0, so the tests against 0 in this class cover both an empty field and a stored
// zero, for example an order without a sales order or without a lot.
int TfrmPR_Expedicao::Inteiro(const char *Nome) const
{
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

bool TfrmPR_Expedicao::Tem_Ordem() const
{
    // The order of the tests matters: isEmpty is asked only of a dataset that is open.
    return cdsPR_Expedicao.active() && !cdsPR_Expedicao.isEmpty();
}

// Switches the controls that the class itself locks outside editing. The distribution type can be
// chosen only for an order without a sales order, since otherwise the type comes from the sales
// order. When the picker sets a sales order during insertion this method is not run again;
// cdsPR_ExpedicaoAfterScroll then hides the lookup instead.
void TfrmPR_Expedicao::Habilitar_Edicao(bool Sim)
{
    lkpID_Entrada_Saida->setEnabled(Sim);
    edtData_para_Entrega->setEnabled(Sim);
    edtQuantidade_Liberada->setEnabled(Sim);
    lkpID_Tipo_Distribuicao->setEnabled(Sim && Inteiro("ID_Pedido_Venda") == 0);
}

// Turns the required mark of the four lot fields on or off as a group. btnconfirmarClick is the
// caller; it lifts the mark for a group 6 item without a lot and puts it back when it ends.
void TfrmPR_Expedicao::Requerer_Lote(bool Sim)
{
    for (const char *c : {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"})
        Campo(c)->setRequired(Sim);
}

// ---- Display ----

void TfrmPR_Expedicao::cdsPR_ExpedicaoAfterScroll()
{
    // Besides running on each scroll, this is called by hand after steps that change the record or
    // its state without moving to another row, such as starting an insertion, cancelling an edit
    // or picking a sales item. A new handler that does so needs the same call.
    Mostrar_Dados_Expedicao();
    const int status = Retornar_Status_Expedicao();
    // During insertion, and with an empty list, the status comes back as ready, so the button is
    // visible then too; btnImprimirClick tests for an order itself.
    btnImprimir->setVisible(status == Status_Pronta || status == Status_Aguardando_Credito);
    btnDados_do_Cancelamento->setEnabled(Tem_Ordem() && status == Status_Cancelada);
    btnEnviar_OE_ao_Credito->setEnabled(Tem_Ordem() && status == Status_Pronta && frmMain->Verificar_Comportamento_Entidade(13, false));
    // A stored order keeps the sales item it was created for: choosing one is possible during
    // insertion only, and the click handler repeats the same test.
    btnProcurar_Pedido_Item_Entrega->setEnabled(Ds_padrao.state() == vx::DataSetState::Insert);
    const bool semPedido = Inteiro("ID_Pedido_Venda") == 0;
    for (QWidget *c : {static_cast<QWidget *>(lkpID_Tipo_Distribuicao), static_cast<QWidget *>(edtTipo_Distribuicao_PV)}) {
        // Exactly one of the two is shown, together with its caption. Without a sales order
        // semPedido is true: the lookup gives false != true and is visible, the box gives true !=
        // true and is hidden. With a sales order the results swap.
        const bool visivel = (c == edtTipo_Distribuicao_PV) != semPedido;
        c->setVisible(visivel);
        if (QLabel *rotulo = vx::captionLabel(c))
            rotulo->setVisible(visivel);
    }
}

// Reads all the texts around the record in one query, a single row of eleven subselects, instead
// of one query per box. Max and Sum make each subselect return one value, null when nothing
// matches, so a missing lot or person empties its box without losing the rest of the row.
void TfrmPR_Expedicao::Mostrar_Dados_Expedicao()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString serie = vx::sqlText(Campo("Serie_Lote")->asString().trimmed());
    const QString lote = vx::sqlNumber(Inteiro("ID_Lote"));
    const QString almox = vx::sqlNumber(Inteiro("ID_Almoxarifado"));
    const QString terceiro = vx::sqlNumber(Inteiro("ID_Terceiro"));
    const QString pedido = vx::sqlNumber(Inteiro("ID_Pedido_Venda"));
    const vx::Field *entrega = Campo("Data_Entrega_Item_PV");
    // A literal has to stand in the statement even when there is no delivery date, or the
    // comparison would lack its right-hand side.
    const QString data = entrega->isNull() ? QStringLiteral("''") : vx::sqlDate(entrega->asDateTime().date());
    // The first arg call fills %1 to %9, the lowest numbers present, and the second fills %10 to
    // %12 with the item, the delivery date and the third party of the process. The positions in
    // the select list are the indexes read below, so adding or moving a subselect means changing
    // both the indexes and the size test.
    const QString sql =
        QStringLiteral(
            "Select (Select Max(Nome_Almoxarifado) From PG_Almoxarifado Where ID_Almoxarifado = %3),"
            " (Select Max(Razao_Social) From PG_Terceiro Where ID_Terceiro = %4 and ID_Empresa = %1),"
            " (Select Max(Descricao_Lote) From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %5 and ID_Lote = %2),"
            " (Select Max(Descricao_Entidade) From CA_Entidade Where ID_Entidade = %6),"
            " (Select Max(Descricao_Entidade) From CA_Entidade Where ID_Entidade = %7),"
            " (Select Max(Descr_Status_Expedicao) From PR_Status_Expedicao Where ID_Status_Expedicao = %8),"
            " (Select Sum(IsNull(Quantidade_Pedida_Item_PV, 0) - IsNull(Quantidade_Atendida_Item_PV, 0)) From VD_Pedido_Item_Entrega"
            " Where ID_Pedido_Venda = %9 and ID_Pedido_Venda_Item = %10 and Data_Entrega_Item_PV = %11),"
            " (Select Sum(IsNull(Saldo_Atual_Lote, 0)) From CE_Lote_Saldo Where ID_Empresa = %1 and Serie_Lote = %5 and ID_Lote = %2"
            " and ID_Almoxarifado = %3 and ID_Terceiro = %4),"
            " (Select Max(T.Nome_Fantasia) From VD_Pedido P, PG_Terceiro T Where P.ID_Pedido_Venda = %9 and T.ID_Terceiro = P.ID_Terceiro),"
            " (Select Max(D.Descricao_Tipo_Distribuicao) From VD_Pedido P, PG_Tipo_Distribuicao D Where P.ID_Pedido_Venda = %9"
            " and D.ID_Tipo_Distribuicao = P.ID_Tipo_Distribuicao),"
            " (Select Max(Nome_Fantasia) From PG_Terceiro Where ID_Terceiro = %12)")
            .arg(empresa, lote, almox, terceiro, serie, vx::sqlNumber(Inteiro("ID_Resp_Inclusao")), vx::sqlNumber(Inteiro("ID_Resp_Conclusao")),
                 vx::sqlNumber(Inteiro("ID_Status_Expedicao")), pedido)
            .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item")), data, vx::sqlNumber(Inteiro("ID_Terceiro_Processo")));
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(sql);
    // The code below reads up to index 10; a shorter reply leaves the boxes as they were instead
    // of reading past its end.
    if (linha.size() < 11)
        return;
    // The lot is shown as its series followed by the number filled with zeros to six digits:
    // series A and lot 123 give A000123. Without a lot the box is emptied, so that no series
    // stands there alone.
    const int numeroLote = Inteiro("ID_Lote");
    edtNumero_Lote->setText(numeroLote > 0 ? Campo("Serie_Lote")->asString().trimmed()
                                                 + Preencher_Zeros_Esquerda(QString::number(numeroLote), 6)
                                           : QString());
    edtAlmoxarifado->setText(linha[0].trimmed());
    edtTerceiro->setText(linha[1].trimmed());
    edtDescricao_Lote->setText(linha[2].trimmed());
    edtResp_Inclusao->setText(linha[3].trimmed());
    edtResp_Conclusao->setText(linha[4].trimmed());
    edtStatus->setText(linha[5].trimmed());
    edtQuantidade_Pendente->setText(ordem_expedicao::quantidade(vx::strToDecimalDef(linha[6].trimmed())));
    edtSaldo_Atual->setText(ordem_expedicao::quantidade(vx::strToDecimalDef(linha[7].trimmed())));
    edtCliente->setText(linha[8].trimmed());
    edtTipo_Distribuicao_PV->setText(linha[9].trimmed());
    edtTerceiro_Processo->setText(linha[10].trimmed());
}

int TfrmPR_Expedicao::Retornar_Status_Expedicao() const
{
    // A record being inserted has no stored row to ask about, and an empty list has no order, so
    // both count as ready without a query. Otherwise the status is read from the database and not
    // from the loaded row, so a change made by another user since the list was loaded is taken
    // into account by the callers.
    if (Ds_padrao.state() == vx::DataSetState::Insert || !Tem_Ordem())
        return Status_Pronta;
    return int(vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select ID_Status_Expedicao From PR_Expedicao Where ID_Expedicao = ")
                                                         + vx::sqlNumber(Inteiro("ID_Expedicao")))
                                   .trimmed(),
                               0));
}

// Lists the company's exit types, all of them or the four allowed for a new order. The full list
// is needed while browsing, because the lookup takes its descriptions from this dataset and an
// older order may hold another type. btnIncluirClick narrows it; btnconfirmarClick and
// btnCancelarClick restore it.
void TfrmPR_Expedicao::Carregar_Tipos_de_Saida(bool Restrito)
{
    QString sql = QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Empresa = %1"
                                 " and Tipo_Entrada_Saida = 'S'")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    if (Restrito) {
        QStringList ids;
        // The operation codes are fixed, while the IDs they stand for are looked up for the
        // current company, so the clause holds IDs and not codes.
        for (const char *cfop : {"124", "125", "101", "122"})
            ids << vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("S"), frmMain->Empresa_Atual));
        sql += QStringLiteral(" and ID_Entrada_Saida In (%1)").arg(ids.join(QStringLiteral(", ")));
    }
    Reabrir_Tabela(cdsPG_Entrada_Saida, sql + QStringLiteral(" Order By Descricao_Entrada_Saida"));
}

// ---- Creating and editing ----

void TfrmPR_Expedicao::btnIncluirClick()
{
    if (!Permitir_Alt_Inc_Excl) {
        vx::information(kSemPermissao);
        return;
    }
    // The list is narrowed before the insertion starts, so the lookup already offers the allowed
    // types when the new record appears. If the right is missing the method has returned above and
    // the full list stays.
    Carregar_Tipos_de_Saida(true);
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Edicao(true);
    // The state is Insert by now, which is what enables the sales item picker.
    cdsPR_ExpedicaoAfterScroll();
}

void TfrmPR_Expedicao::btnProcurar_Pedido_Item_EntregaClick()
{
    if (Ds_padrao.state() != vx::DataSetState::Insert)
        return;
    // The server supplies the whole tree of items that can be dispatched, as XML, and the picker
    // receives it as text. An empty reply means there is nothing to choose, so the picker is not
    // opened.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_itens_pv_ordem_expedicao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Não existem itens a serem expedidos!"));
        return;
    }
    TfrmProcura_Item_PV_Ordem_Expedicao picker(this);
    picker.XML_Arvore_de_Itens_Entrega = resposta;
    vx::showModal(picker);
    // Item 0 means nothing was chosen. This test and the one for a lot awaiting inspection come
    // before any field is written, so a refusal leaves the new record as it was.
    if (picker.ID_Pedido_Venda_Item_Retorno == 0
        || Verificar_Lote_Aguardando_Inspecao(picker.Serie_Lote_Retorno, int(picker.ID_Lote_Retorno))) {
        vx::information(QStringLiteral("Para incluir uma Ordem de Expedição é necessário escolher primeiro \r"
                                       "a que Item de Pedido de Venda a Ordem de Expedição pertence."));
        return;
    }
    Campo("ID_Pedido_Venda")->setAsInteger(picker.ID_Pedido_Venda_Retorno);
    Campo("ID_Pedido_Venda_Item")->setAsInteger(picker.ID_Pedido_Venda_Item_Retorno);
    Campo("Data_Entrega_Item_PV")->setAsDateTime(picker.Data_Entrega_PV_Item_Retorno);
    const QString liberado = Select_Generico_Valor_SPR(QStringLiteral("Select Liberado_para_Expedicao From VD_Pedido Where ID_Pedido_Venda = ")
                                                       + vx::sqlNumber(picker.ID_Pedido_Venda_Retorno));
    // Anything other than S, an empty value included, replaces the ready status given by
    // onNewRecord. The order is then stored as awaiting credit.
    if (liberado.trimmed() != QLatin1String("S"))
        Campo("ID_Status_Expedicao")->setAsInteger(Status_Aguardando_Credito);
    // A choice may come without a lot. The four lot fields then stay empty, and btnconfirmarClick
    // accepts that for a group 6 item.
    if (picker.ID_Lote_Retorno > 0) {
        Campo("Serie_Lote")->setAsString(picker.Serie_Lote_Retorno);
        Campo("ID_Lote")->setAsInteger(picker.ID_Lote_Retorno);
        Campo("ID_Almoxarifado")->setAsInteger(picker.ID_Almoxarifado_Retorno);
        Campo("ID_Terceiro")->setAsInteger(picker.ID_Terceiro_Retorno);
    }
    cdsPR_ExpedicaoAfterScroll();
    const int pedido = picker.ID_Pedido_Venda_Retorno;
    const int item = picker.ID_Pedido_Venda_Item_Retorno;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", pedido);
        janela.setProperty("ID_Pedido_Venda_Item", item);
    });
    cdsPR_ExpedicaoAfterScroll();
}

void TfrmPR_Expedicao::btnAlterarClick()
{
    if (!Tem_Ordem())
        return;
    if (!Permitir_Alt_Inc_Excl) {
        vx::information(kSemPermissao);
        return;
    }
    // The stored status is asked again before editing, because the loaded row may be out of date:
    // an order cancelled or dispatched elsewhere in the meantime cannot be altered here.
    if (Retornar_Status_Expedicao() != Status_Pronta) {
        vx::information(QStringLiteral("Expedição em status que impede alteração!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Edicao(true);
}

// Orders are not deleted from this window: the base class deletion is not called, and
// Atualizacao_OK is false to tell that nothing was done. An order that is no longer wanted is
// cancelled with btnCancelar_ExpedicaoClick, which keeps the row and its reason.
void TfrmPR_Expedicao::btnExcluirClick()
{
    Atualizacao_OK = false;
    vx::information(QStringLiteral("Impossível realizar esta operação!"));
}

// Follows the order's sales item to its product and product type and counts it if the type belongs
// to product group 6. A result above 0 therefore means a scrap item; an order without a sales item
// gives 0.
int TfrmPR_Expedicao::Contar_Itens_Sucata() const
{
    return int(vx::strToIntDef(
        Select_Generico_Valor_SPR(QStringLiteral("Select Count(*) From VD_Pedido_Item I, CE_Produto P, CE_Tipo_Produto T"
                                                 " Where I.ID_Pedido_Venda = %1 and I.ID_Pedido_Venda_Item = %2"
                                                 " and P.ID_Produto = I.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                                                 " and T.ID_Grupo_Produto = 6")
                                      .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))))
            .trimmed(),
        0));
}

void TfrmPR_Expedicao::btnconfirmarClick()
{
    // Stays false on each early return below, so the outcome reads as not stored unless the base
    // class confirmation succeeds.
    Atualizacao_OK = false;
    // Comes before the checks because they read the fields of the record, not the controls on the
    // screen.
    if (!Gravar_Controle_Atual())
        return;
    const vx::Decimal maxima = vx::Decimal::fromString(ordem_expedicao::kQuantidadeMaxima);
    // Either quantity alone is enough to refuse. The limit itself is allowed: 40.000 passes and
    // 40.001 does not.
    if (Campo("Quantidade_Liberada")->asDecimal() > maxima || Campo("Quantidade_Bruta_Liberada")->asDecimal() > maxima) {
        vx::information(QStringLiteral("Impossível realizar esta operação! Quantidade acima da máxima permitida para expedição!"));
        return;
    }
    // Kept now because the base class confirmation ends the Insert state, and the reload after it
    // still has to know whether the order is new.
    const bool inserindo = Ds_padrao.state() == vx::DataSetState::Insert;
    const int sucatas = Contar_Itens_Sucata();
    // New orders are accepted for group 6 items only; an order that already exists can still be
    // altered whatever its product group.
    if (inserindo && sucatas <= 0) {
        vx::information(QStringLiteral("Somente é permitido incluir Ordens de Expedição para pedidos de venda de Sucatas!!!"));
        return;
    }
    // Loose scrap may leave without a lot, so the required mark is lifted for this confirmation.
    // Otherwise the four empty lot fields would stop the record from being posted.
    if (Inteiro("ID_Lote") == 0 && sucatas > 0)
        Requerer_Lote(false);
    // The lot fields are required again whatever the outcome.
    struct Restaurar {
        // The destructor runs on each return below and also if an exception leaves the method, so
        // no path has to restore the fields itself.
        TfrmPR_Expedicao *w;
        ~Restaurar() { w->Requerer_Lote(true); }
    } restaurar{this};

    const int produto = int(vx::strToIntDef(
        Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Max(ID_Produto), 0) From VD_Pedido_Item Where ID_Pedido_Venda = %1"
                                                 " and ID_Pedido_Venda_Item = %2")
                                      .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))))
            .trimmed(),
        0));
    // The balance is checked for the whole product and not per lot, because a group 6 order may
    // have no lot.
    if (produto > 0 && Verificar_Produto_Grupo_6(produto)) {
        const int saida = Inteiro("ID_Entrada_Saida");
        const int empresa = frmMain->Empresa_Atual;
        // Exit codes 124 and 125 draw on the customer's material, so the exit type is passed on to
        // select those lots. For any other type 0 is passed, which selects the company's own lots
        // and deducts orders of all exit types.
        const bool deTerceiro = saida != 0
                                && (saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa)
                                    || saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa));
        // Both sides are rounded to three decimals before they are compared, so a difference
        // beyond the scale of the field does not refuse an order: 12.3401 available and 12.3404
        // released both become 12.340 and pass.
        const vx::Decimal disponivel = Retornar_Saldo_SubProduto(produto, deTerceiro ? saida : 0).round(3, vx::Rounding::HalfEven);
        if (disponivel < Campo("Quantidade_Liberada")->asDecimal().round(3, vx::Rounding::HalfEven)) {
            vx::information(QStringLiteral("A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: ")
                            + vx::floatToStr(disponivel));
            return;
        }
    }
    if (inserindo && Inteiro("ID_Pedido_Venda") == 0) {
        vx::information(QStringLiteral("Pedido de Venda Obrigatório para Inclusão de Ordens de Expedição!!!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the base class did not store the order, the controls stay enabled and the exit types stay
    // narrowed, so the user can correct the entry and confirm again.
    if (!Atualizacao_OK)
        return;
    Habilitar_Edicao(false);
    // The reload comes after a successful write and finds the stored order again; the full list of
    // exit types is then restored so that the lookup can describe any order browsed afterwards.
    Atualizar_Expedicoes(inserindo);
    Carregar_Tipos_de_Saida(false);
    cdsPR_ExpedicaoAfterScroll();
}

void TfrmPR_Expedicao::btnCancelarClick()
{
    // The base class drops the edit first; the calls after it undo what btnIncluirClick and
    // btnAlterarClick set up, the enabled controls and the narrowed exit types.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Edicao(false);
    Carregar_Tipos_de_Saida(false);
    cdsPR_ExpedicaoAfterScroll();
}

// Returns what can still be released of a product: lot balances, less what lot-less orders have on
// loads, less what other open orders have released. With 30 in stock, 8 loaded and 10 released, 12
// remain. ID_Entrada_Saida selects whose lots count and which orders are deducted; 0 means the
// company's own lots and all exit types.
vx::Decimal TfrmPR_Expedicao::Retornar_Saldo_SubProduto(int ID_Produto, int ID_Entrada_Saida) const
{
    const int empresa = frmMain->Empresa_Atual;
    const QString e = vx::sqlNumber(empresa);
    const QString produto = vx::sqlNumber(ID_Produto);
    // Whose lots count: the customer's that came in for processing, or the company's own.
    int entrada = 0;
    // Each processing exit is paired with the entry by which the material came in: exit 124 with
    // entry 901, exit 125 with entry 924. Any other type leaves entrada at 0, and with it the
    // company's own lots.
    if (ID_Entrada_Saida > 0) {
        if (ID_Entrada_Saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa))
            entrada = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("E"), empresa);
        else if (ID_Entrada_Saida == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa))
            entrada = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), empresa);
    }
    // For customer material the owner must be the customer of this sales order, and the operation
    // is tested on K, the first parent lot, because that is the lot that entered; the lots made
    // from it are the ones counted. The clause is completed here, before it is inserted as %3
    // below.
    const QString dono = entrada > 0
                             ? QStringLiteral("E.Proprietario_Lote = (Select Max(ID_Terceiro) From VD_Pedido Where ID_Pedido_Venda = %1)"
                                              " and K.ID_Operacao_Entrada = %2")
                                   .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(entrada))
                             : QStringLiteral("E.Proprietario_Lote = ") + vx::sqlNumber(Retornar_Terceiro_Empresa_Atual());
    // When an exit type is given, the deductions are limited to orders of that same type, so that
    // releases of the company's own material do not reduce the customer's balance.
    const QString mesmaSaida = ID_Entrada_Saida > 0 ? QStringLiteral(" and X.ID_Entrada_Saida = ") + vx::sqlNumber(ID_Entrada_Saida) : QString();
    // The order being confirmed does not take from itself.
    const QString outras = QStringLiteral(" and X.ID_Expedicao <> ") + vx::sqlNumber(Inteiro("ID_Expedicao"));
    // Warehouse 2 and lots without a positive balance are left out of the stock. The second sum
    // takes orders without a lot, on loads with status 1, 2 or 3. The third takes orders with
    // status 1 or 4, and its Not Exists drops those with a load item whose status is not 2 on a
    // load whose status is not 4 or 5; a quantity deducted as loaded for such an order is not
    // deducted again as released.
    const QString sql =
        QStringLiteral(
            "Select IsNull((Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S, CE_Lote E, CE_Lote K"
            " Where S.ID_Empresa = %1 and E.ID_Empresa = S.ID_Empresa and E.Serie_Lote = S.Serie_Lote and E.ID_Lote = S.ID_Lote"
            " and E.ID_Produto = %2 and S.Saldo_Atual_Lote > 0 and S.ID_Almoxarifado <> 2"
            " and K.ID_Empresa = E.ID_Empresa and K.Serie_Lote = E.Primeiro_Lote_Pai_Serie_Lote and K.ID_Lote = E.Primeiro_Lote_Pai_ID_Lote and %3), 0)"
            " - IsNull((Select Sum(CI.Quantidade_Carregada) From FA_Carregamento_Item CI, FA_Carregamento C, PR_Expedicao X, VD_Pedido_Item I"
            " Where C.ID_Carregamento = CI.ID_Carregamento and C.ID_Empresa = %1 and C.ID_Status_Carregamento In (1, 3, 2)"
            " and X.ID_Expedicao = CI.ID_Expedicao and IsNull(X.ID_Lote, 0) = 0 and I.ID_Pedido_Venda = X.ID_Pedido_Venda"
            " and I.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item and I.ID_Produto = %2%4), 0)"
            " - IsNull((Select Sum(X.Quantidade_Liberada) From PR_Expedicao X, VD_Pedido_Item I"
            " Where X.ID_Empresa = %1 and X.ID_Status_Expedicao In (1, 4) and I.ID_Pedido_Venda = X.ID_Pedido_Venda"
            " and I.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item and I.ID_Produto = %2%4%5"
            " and Not Exists (Select 1 From FA_Carregamento_Item CI, FA_Carregamento C Where CI.ID_Expedicao = X.ID_Expedicao"
            " and CI.ID_Status_Carregamento_Item <> 2 and C.ID_Carregamento = CI.ID_Carregamento"
            " and C.ID_Status_Carregamento Not In (4, 5))), 0) as Saldo_SubProduto")
            .arg(e, produto, dono, mesmaSaida, outras);
    return vx::strToDecimalDef(Select_Generico_Valor_SPR(sql).trimmed());
}

void TfrmPR_Expedicao::Atualizar_Expedicoes(bool Novo_Registro)
{
    // Reopens the list on the order just handled, found by its key; the flag tells the base class
    // that the order was newly inserted.
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Expedicao"), Novo_Registro);
}

// ---- Cancelling, labels, credit ----

bool TfrmPR_Expedicao::Em_Carregamento(const QString &Status_Carregamento) const
{
    // Counts the load items of this order that have status 1, on loads in one of the given
    // statuses. The argument is placed inside In (...) as it stands, so it must be a
    // comma-separated list of numbers such as "1, 2"; both callers pass literals.
    return vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select Count(*) From FA_Carregamento_Item CI, FA_Carregamento C"
                                                                    " Where CI.ID_Expedicao = %1 and CI.ID_Status_Carregamento_Item = 1"
                                                                    " and C.ID_Carregamento = CI.ID_Carregamento"
                                                                    " and C.ID_Status_Carregamento In (%2)")
                                                         .arg(vx::sqlNumber(Inteiro("ID_Expedicao")), Status_Carregamento))
                               .trimmed(),
                           0)
           > 0;
}

vx::Decimal TfrmPR_Expedicao::Retornar_Saldo_Disponivel_Lote(int ID_Almoxarifado) const
{
    // An order without a lot has no lot balance, so a default value is returned without asking.
    if (Inteiro("ID_Lote") <= 0)
        return {};
    // The leading :: is needed: this member has the same name and would otherwise hide the shared
    // function. The warehouse comes from the caller, because the label after a cancellation
    // concerns the warehouse chosen there and not the one in the order.
    return ::Retornar_Saldo_Disponivel_Lote(frmMain->Empresa_Atual, frmMain->Entidade_Atual, Campo("Serie_Lote")->asString().trimmed(),
                                            Inteiro("ID_Lote"), ID_Almoxarifado, Inteiro("ID_Terceiro"));
}

void TfrmPR_Expedicao::btnCancelar_ExpedicaoClick()
{
    // An order on a load with status 1 or 2 cannot be cancelled. Sending to credit is stricter and
    // refuses status 3 as well.
    if (Em_Carregamento(QStringLiteral("1, 2"))) {
        vx::information(QStringLiteral("Impossível realizar esta operação! Ordem de Expedição em carregamento não finalizado!"));
        return;
    }
    if (Inteiro("ID_Almoxarifado") == 5) {
        vx::information(QStringLiteral("Expedição de material neste almoxarifado não pode ser cancelado!"));
        return;
    }
    if (!Tem_Ordem())
        return;
    // The status is read from the database, so an order dispatched or cancelled by someone else
    // since the list was loaded is refused here, before the user is asked for a reason.
    const int status = Retornar_Status_Expedicao();
    if (status == Status_Expedida || status == Status_Cancelada) {
        vx::information(QStringLiteral("Ordem de Expedição em status que impede o cancelamento!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(47, false)) {
        vx::information(QStringLiteral("O usuário não tem permissão para cancelar Ordens de Expedição."));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente cancelar a Ordem de Expedição?")))
        return;
    const std::optional<QString> motivo =
        vx::inputBox(QStringLiteral("Cancelamento de Ordem de Expedição"), QStringLiteral("Informe o motivo :"));
    // Closing the box and leaving the text blank are treated alike: no reason, no cancellation.
    if (!motivo || motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    // From here on the work is the server's; cancelada becomes true only on an empty reply, which
    // is how the server says that the order was cancelled.
    const int expedicao = Inteiro("ID_Expedicao");
    bool cancelada = false;
    try {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("cancelar_pr_expedicao"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QString::number(expedicao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), motivo->trimmed());
        const QString resposta = Enviar_Comando_SPR(Texto_Comando_XML(comando));
        if (resposta.trimmed().isEmpty()) {
            cancelada = true;
        } else {
            // A reply with text must be XML carrying mensagem_rejeicao, whose text is shown to the
            // user. Text that does not load, or lacks that element, is thrown to the handler below
            // so that it ends in the general error message and is not taken for a success.
            if (!Carregar_XML(frmMain->Resultado_XML, resposta))
                throw std::runtime_error("reply");
            const QDomElement recusa = frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("mensagem_rejeicao"));
            if (recusa.isNull())
                throw std::runtime_error("reply");
            vx::information(recusa.text());
        }
    } catch (const std::exception &) {
        vx::information(QStringLiteral("Erro no processo de cancelamento da Ordem de Expedição!"));
    }
    // Only a cancellation the server did prints the label of the lot back in stock.
    if (cancelada && Inteiro("ID_Lote") > 0 && Inteiro("ID_Terceiro_Processo") <= 0) {
        // The lot data is copied from the record now, because the list is reopened at the end of
        // the method. Orders without a lot, or belonging to a third party's process, do not get
        // here and print no label.
        const QString serie = Campo("Serie_Lote")->asString().trimmed();
        const int lote = Inteiro("ID_Lote");
        // Warehouse printed on the label: 10 when the lot is not the company's; for a company lot,
        // 1 if its product subgroup is 2, and 3 for any other subgroup or when none is found.
        int almoxarifado = 10;
        if (Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, serie, lote)) {
            const QString subgrupo = Select_Generico_Valor_SPR(
                QStringLiteral("Select Max(T.ID_SubGrupo_Produto) From CE_Lote L, CE_Produto P, CE_Tipo_Produto T Where L.ID_Empresa = %1"
                               " and L.Serie_Lote = %2 and L.ID_Lote = %3 and P.ID_Produto = L.ID_Produto"
                               " and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)));
            almoxarifado = vx::strToIntDef(subgrupo.trimmed(), 0) == 2 ? 1 : 3;
        }
        const int terceiro = Inteiro("ID_Terceiro");
        // Asked for the warehouse just worked out, after the server has cancelled the order, so
        // the label carries the balance there and not the quantity of the order.
        const vx::Decimal saldo = Retornar_Saldo_Disponivel_Lote(almoxarifado);
        vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
            w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
            w.setProperty("Serie_Lote", serie);
            w.setProperty("ID_Lote", lote);
            w.setProperty("ID_Almoxarifado", almoxarifado);
            w.setProperty("ID_Terceiro", terceiro);
            w.setProperty("Saldo_Lote", saldo.toDouble());
        });
    }
    // Runs after a refusal or an error too, so the list shows what the database holds whatever the
    // outcome.
    Atualizar_Expedicoes(false);
    cdsPR_ExpedicaoAfterScroll();
}

void TfrmPR_Expedicao::btnImprimirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(87, false)) {
        vx::information(QStringLiteral("Você não tem permissão para Imprimir Ordens de Expedição"));
        return;
    }
    if (!Tem_Ordem())
        return;
    const vx::Field *entrega = Campo("Data_Entrega_Item_PV");
    // The delivery is checked when the order names one completely, with order, item and date; an
    // order without these goes straight to the label window. A delivery with status 2 or 3 stops
    // the printing.
    if (Inteiro("ID_Pedido_Venda") > 0 && Inteiro("ID_Pedido_Venda_Item") > 0 && !entrega->isNull()) {
        const QString bloqueadas = Select_Generico_Valor_SPR(
            QStringLiteral("Select Count(*) From VD_Pedido_Item_Entrega Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2"
                           " and Data_Entrega_Item_PV = %3 and ID_Status_PV_Item_Entrega In (2, 3)")
                .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item")),
                     vx::sqlDate(entrega->asDateTime().date())));
        if (vx::strToIntDef(bloqueadas.trimmed(), 0) > 0) {
            vx::information(QStringLiteral("PV/Item/Entrega em status que impede a impressão de etiquetas!"));
            return;
        }
    }
    const int expedicao = Inteiro("ID_Expedicao");
    // Here the label window is given the number of the dispatch order. After a cancellation the
    // same window is given the lot, warehouse and balance instead.
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Expedicao", expedicao);
    });
}

void TfrmPR_Expedicao::btnDados_do_CancelamentoClick()
{
    if (!Tem_Ordem())
        return;
    TfrmMotivo_de_Cancelamento motivo(this);
    motivo.Identificador_Processo = QStringLiteral("Ordem de Expedição: ") + QString::number(Inteiro("ID_Expedicao"));
    // A missing date is passed as an empty text, so the window does not show a date made from a
    // null field.
    motivo.Data_Cancelamento = Campo("Data_Cancelamento")->isNull() ? QString() : vx::dateTimeToStr(Campo("Data_Cancelamento")->asDateTime());
    motivo.Motivo_Cancelamento = Campo("Motivo_Cancelamento")->asString();
    motivo.ID_Entidade_Resp_Cancelamento = Inteiro("ID_Resp_Cancelamento");
    vx::showModal(motivo);
}

void TfrmPR_Expedicao::btnEnviar_OE_ao_CreditoClick()
{
    if (!Tem_Ordem() || !vx::confirm(QStringLiteral("Confirma o envio desta Ordem de Expedição para o Depto. de Crédito?")))
        return;
    // Status 3 is refused here in addition to 1 and 2, so an order on a load that has not yet been
    // invoiced does not go to credit.
    if (Em_Carregamento(QStringLiteral("1, 2, 3"))) {
        vx::information(QStringLiteral("A Ordem de Expedição pertence a um Carregamento ainda não faturado, desta forma, é impossível "
                                       "encaminhá-la ao Depto. de Crédito!"));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("liberar_expedicao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QString::number(Inteiro("ID_Expedicao")));
    // The reply is kept so that the list can be reloaded first; a refusal is then shown over data
    // that is already up to date.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // The list shows what the server stored either way; a refusal is also said.
    Atualizar_Expedicoes(false);
    cdsPR_ExpedicaoAfterScroll();
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPR_Expedicao::btnFiltrarClick()
{
    TfrmProcura_PR_Ordem_Expedicao procura(this);
    procura.Nao_Listar_Itens_em_Carregamento = false;
    vx::showModal(procura);
    // If the search dialog returns no statement, the list goes back to the default one instead of
    // keeping the last search. The statement used is also kept in Sentenca_SQL_Atual.
    const QString sentenca = procura.Sentenca_SQL.trimmed();
    Sentenca_SQL_Atual = sentenca.isEmpty() ? Sentenca_SQL_Padrao : sentenca;
    Reabrir_Tabela(cdsPR_Expedicao, Sentenca_SQL_Atual);
    cdsPR_ExpedicaoAfterScroll();
}

// Makes the window known under this name, the key by which WindowRegistry opens windows, as is
// done here for the sales item and the labels; a caller then needs the name and not the class.
void registerWindows_UfrmPR_Expedicao()
{
    vx::registerWindow<TfrmPR_Expedicao>(QStringLiteral("TfrmPR_Expedicao"));
}
