/*
 * Lets the user add, change, separate, cancel and delete the items of one separation order, along
 * with the piece counts per length of each item. FormShow takes the caller's parameters, reads the
 * rights and loads the items; Atualizar_Item_Atual then redraws the boxes and reopens the lengths
 * for the current row. Adding runs from btnIncluirClick to the delivery search and on to the
 * reservation window that supplies the lot, while btnSepararClick reopens a stored item with the
 * locks swapped from the requested to the separated side. The order's status is read from the
 * server at each decision, not kept here. Sums over the lengths are written back to the item, and
 * creating or clearing lengths, cancelling an item and deleting a generated lot go to the server
 * as XML commands.
 */
#include "client/dispatch/UfrmPR_Ordem_Separacao_Item.h"

#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Separacao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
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

#include <exception>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace ordem_separacao_item {

// Status of the whole order. Adding an item is refused at 3 and 4, changing one needs 1 or 2,
// deleting needs 1, and separating needs 2.
constexpr int OS_Aberta = 1;
constexpr int OS_Finalizada = 2;
constexpr int OS_Concluida = 3;
constexpr int OS_Cancelada = 4;
// Status of a single item, held in ID_Status_OS_Item. A new item starts at 1; separating and
// cancelling need 1, and an item at 2 can no longer be deleted.
constexpr int Item_Ativo = 1;
constexpr int Item_Cancelado = 2;
// Compared with the stored count before an insertion: with 41 items the next one is still
// accepted, with 42 it is refused.
constexpr int Maximo_Itens = 42;

// Lengths grid columns: 0 length, 1 requested pieces, 2 separated pieces, 3 customer code, 4 note.
constexpr int Coluna_Solicitada = 1;
constexpr int Coluna_Separada = 2;
constexpr int Coluna_Codigo_Cliente = 3;

// Makes a display box that is not bound to a field, so its text does not follow the dataset and
// must be set by code, mostly in Atualizar_Item_Atual.
QLineEdit *caixa(vx::FormBuilder &form, const QString &caption, const QString &name, int largura)
{
    auto *edit = form.field<QLineEdit>(caption, name);
    edit->setReadOnly(true);
    edit->setFixedWidth(largura);
    return edit;
}

// Series and number in six digits, as every lot number is shown.
QString numeroLote(const QString &serie, qint64 lote)
{
    // A number of 0 or less means no lot and leaves the box blank. Series "A" with lot 123 gives
    // "A000123".
    return lote > 0 ? serie.trimmed() + Preencher_Zeros_Esquerda(QString::number(lote), 6) : QString();
}

// Locks or frees an input. A QLineEdit gets its read-only state set together with the enabled
// state, so both must be changed here and not one of them alone; other widgets just get the
// enabled state.
void travar(QWidget *controle, bool habilitado)
{
    controle->setEnabled(habilitado);
    if (auto *edit = qobject_cast<QLineEdit *>(controle))
        edit->setReadOnly(!habilitado);
}

} // namespace ordem_separacao_item

using namespace ordem_separacao_item;

// Declares the fields first, because the rows below build their editors from the field pointers,
// then the layout, the lengths grid and the event hooks. The item dataset is opened at the very
// end, when index and hooks are in place.
TfrmPR_Ordem_Separacao_Item::TfrmPR_Ordem_Separacao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Separacao_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens da Ordem de Separação"));
    Atalhos_Somente_Habilitados = true;
    btnFiltrar->setVisible(false);

    using vx::FieldType;
    // For key and link columns that the record requires but that mean little to the user as raw
    // numbers; the read-only boxes show descriptions for several of them instead.
    const unsigned req = vx::Required | vx::Hidden;
    auto form = Formulario(cdsPR_Ordem_Separacao_Item);
    form.field({"ID_Ordem_Separacao", "O.S.", FieldType::Integer, 0, req});
    vx::Field *item = form.field({"ID_Ordem_Separacao_Item", "Item", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, req});
    form.field({"ID_Pedido_Venda", "Pedido de Venda", FieldType::Integer, 0, req});
    form.field({"ID_Pedido_Venda_Item", "Item do Pedido de Venda", FieldType::Integer, 0, req});
    vx::Field *entrega = form.field({"Data_Entrega_Item_PV", "Data de Entrega", FieldType::Date, 0, vx::Required});
    form.field({"Serie_Lote", "Série do Lote", FieldType::FixedString, 1, req});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, req});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, req});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, req});
    vx::Field *solicitada = form.field({"Quantidade_Solicitada", "Qtde. Solicitada", FieldType::BCD, 0, vx::Required});
    vx::Field *pecasSolicitadas = form.field({"Qtde_Pecas_Solicitada", "Peças Solicitadas", FieldType::Integer});
    vx::Field *separada = form.field({"Quantidade_Separada", "Qtde. Separada", FieldType::BCD});
    vx::Field *pecasSeparadas = form.field({"Qtde_Pecas_Separada", "Peças Separadas", FieldType::Integer});
    vx::Field *bruta = form.field({"Quantidade_Bruta_Separada", "Qtde. Bruta Separada", FieldType::BCD});
    vx::Field *fardos = form.field({"Qtde_Fardos_Separada", "Fardos Separados", FieldType::Integer});
    vx::Field *observacao = form.field({"Observacao_Separacao", "Observação", FieldType::String, 100});
    form.field({"Serie_Lote_Filho", "Série do Lote Gerado", FieldType::FixedString, 1, req});
    form.field({"ID_Lote_Filho", "Lote Gerado", FieldType::Integer, 0, req});
    form.field({"ID_Almoxarifado_Filho", "Almoxarifado do Lote Gerado", FieldType::Integer, 0, req});
    form.field({"ID_Terceiro_Filho", "Terceiro do Lote Gerado", FieldType::Integer, 0, req});
    form.field({"ID_Status_OS_Item", "Status", FieldType::Integer, 0, vx::Hidden});
    // The handlers below just read these three columns. The cancel command sends the reason and
    // the responsible person to the server, and the reload after it fetches the row again.
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});
    // The three quantities share 18 digits with 3 decimals, the same three decimals that
    // Pendente_Entrega uses for the pending quantity, so the figures can be compared on screen.
    for (vx::Field *q : {solicitada, separada, bruta}) {
        q->setPrecision(18, 3);
        q->setDisplayFormat(QStringLiteral("#,##0.000"));
    }
    // Exists in the dataset but not in the table. Ten characters hold six digits, the slash and
    // two digits.
    cdsPR_Ordem_Separacao_Item.addCalculatedField(QStringLiteral("Numero_de_Pedido"), FieldType::String, 10);
    cdsPR_Ordem_Separacao_Item.fieldByName(QStringLiteral("Numero_de_Pedido"))->setDisplayLabel(QStringLiteral("P.V./Item"));
    // Builds the order/item text for display: order 123 with item 4 gives 000123/04. A null order
    // gives an empty text, so a row without an order does not show zeros.
    cdsPR_Ordem_Separacao_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        const vx::Field *pv = ds.fieldByName(QStringLiteral("ID_Pedido_Venda"));
        const vx::Field *it = ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"));
        ds.fieldByName(QStringLiteral("Numero_de_Pedido"))
            ->setAsString(pv->isNull() ? QString()
                                       : Completar_Zeros_Esquerda(QString::number(pv->asInteger()), 6) + QLatin1Char('/')
                                             + Completar_Zeros_Esquerda(QString::number(it->asInteger()), 2));
    };

    auto topo = form.row();
    auto *numero = topo.edit(item);
    // The number is assigned by btnIncluirClick and is part of what identifies the row, so it
    // cannot be typed.
    numero->setReadOnly(true);
    auto *pedido = topo.edit({cdsPR_Ordem_Separacao_Item.fieldByName(QStringLiteral("Numero_de_Pedido"))}, QStringLiteral("dbedtNumero_de_Pedido"));
    pedido->setReadOnly(true);
    auto *dataEntrega = topo.edit(entrega);
    // The date belongs to a delivery of the order item and is set together with the item number in
    // btnProcura_Pedido_Item_EntregaClick; typing it alone could point to a delivery that does not
    // exist.
    dataEntrega->setReadOnly(true);
    btnProcura_Pedido_Item_Entrega = topo.layout().button(QStringLiteral("btnProcura_Pedido_Item_Entrega"), QStringLiteral("..."),
                                                          [this] { btnProcura_Pedido_Item_EntregaClick(); });
    btnProcura_Pedido_Item_Entrega->setAccessibleName(QStringLiteral("Procurar Entrega do Pedido de Venda"));
    edtQtde_Pendente = caixa(topo.layout(), QStringLiteral("Pendente"), QStringLiteral("edtQtde_Pendente"), 90);
    topo.stretch();

    auto venda = form.row();
    edtCliente = caixa(venda.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 200);
    edtMaterial = caixa(venda.layout(), QStringLiteral("Material"), QStringLiteral("edtMaterial"), 380);
    venda.stretch();

    auto lote = form.row();
    edtLote = caixa(lote.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"), 70);
    btnSelecionar_Novo_Lote_Pai_LCG = lote.layout().button(QStringLiteral("btnSelecionar_Novo_Lote_Pai_LCG"), QStringLiteral("..."),
                                                           [this] { btnSelecionar_Novo_Lote_Pai_LCGClick(); });
    btnSelecionar_Novo_Lote_Pai_LCG->setAccessibleName(QStringLiteral("Trocar Lote LCG"));
    edtDescricao_Lote = caixa(lote.layout(), QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote"), 300);
    edtAlmoxarifado = caixa(lote.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"), 150);
    edtTerceiro = caixa(lote.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), 150);
    lote.stretch();

    auto pedidoQtde = form.row();
    dbcalcQuantidade_Solicitada = pedidoQtde.calc(solicitada);
    edtUnidade_Solicitada = caixa(pedidoQtde.layout(), QStringLiteral("Un."), QStringLiteral("edtUnidade_Solicitada"), 40);
    dbedtQtde_Pecas_Solicitada = pedidoQtde.edit(pecasSolicitadas);
    pedidoQtde.stretch();

    auto separacao = form.row();
    dbcalcQuantidade_Separada = separacao.calc(separada);
    edtUnidade_Separada = caixa(separacao.layout(), QStringLiteral("Un."), QStringLiteral("edtUnidade_Separada"), 40);
    dbcalcQuantidade_Bruta_Separada = separacao.calc(bruta);
    dbedtQtde_Pecas_Separada = separacao.edit(pecasSeparadas);
    dbedtQtde_Fardos_Separada = separacao.edit(fardos);
    separacao.stretch();
    // Leaving the separated quantity is the moment at which the gross quantity gets its default.
    vx::onExit(dbcalcQuantidade_Separada, [this] { dbcalcQuantidade_SeparadaExit(); });
    auto nota = form.row();
    dbedtObservacao_Separacao = nota.edit(observacao);
    nota.stretch();

    auto gerado = form.row();
    edtLote_Filho = caixa(gerado.layout(), QStringLiteral("Lote Gerado"), QStringLiteral("edtLote_Filho"), 70);
    edtDescricao_Lote_Filho = caixa(gerado.layout(), QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote_Filho"), 300);
    edtAlmoxarifado_Filho = caixa(gerado.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado_Filho"), 150);
    edtTerceiro_Filho = caixa(gerado.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro_Filho"), 150);
    gerado.stretch();

    auto status = form.row();
    edtStatus_Item = caixa(status.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus_Item"), 120);
    btnSeparar = status.layout().button(QStringLiteral("btnSeparar"), QStringLiteral("Separar"), [this] { btnSepararClick(); });
    btnCancelar_OS_Item =
        status.layout().button(QStringLiteral("btnCancelar_OS_Item"), QStringLiteral("Cancelar"), [this] { btnCancelar_OS_ItemClick(); });
    btnDados_Cancelamento = status.layout().button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("Dados do Cancelamento"),
                                                   [this] { btnDados_CancelamentoClick(); });
    status.stretch();

    // Numbers and dates as wide as their values; the rows' stretch takes the rest.
    for (QWidget *w : std::initializer_list<QWidget *>{numero, pedido, dataEntrega, dbcalcQuantidade_Solicitada,
                                                       dbedtQtde_Pecas_Solicitada, dbcalcQuantidade_Separada, dbcalcQuantidade_Bruta_Separada,
                                                       dbedtQtde_Pecas_Separada, dbedtQtde_Fardos_Separada})
        w->setMaximumWidth(160);

    // The lengths: edited only through their toolbar, never by typing while browsing.
    dsPR_Ordem_Separacao_Item_Compr.setDataSet(&cdsPR_Ordem_Separacao_Item_Compr);
    // This switch doubles as the window's record of whether the lengths are being edited:
    // Editando_Comprimentos reads it back. Change it together with the grid's read-only state and
    // Botoes_Comprimentos, as the handlers below do, or buttons and grid will disagree.
    dsPR_Ordem_Separacao_Item_Compr.setAutoEdit(false);
    cdsPR_Ordem_Separacao_Item_Compr.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item_Compr"));
    vx::declareFields(cdsPR_Ordem_Separacao_Item_Compr,
                      {{"ID_Ordem_Separacao", "O.S.", FieldType::Integer, 0, req},
                       {"ID_Ordem_Separacao_Item", "Item", FieldType::Integer, 0, req},
                       {"ID_Ordem_Separacao_Item_Compr", "Compr.", FieldType::BCD, 0, vx::Required},
                       {"ID_Empresa", "Empresa", FieldType::Integer, 0, req},
                       {"Qtde_Pecas_Solicitada", "Peças Solicitadas", FieldType::Integer, 0, vx::Required},
                       {"Qtde_Pecas_Separada", "Peças Separadas", FieldType::Integer},
                       {"Codigo_Material_Cliente", "Código Material Cliente", FieldType::String, 30},
                       {"Observacao_Separacao", "Observação", FieldType::String, 100}});
    // The length itself tells one row from another within an item, so this id is a decimal with
    // two places, such as 6.50, and not an integer.
    Campo_Compr("ID_Ordem_Separacao_Item_Compr")->setPrecision(18, 2);
    auto barra = form.layout().toolBar(QStringLiteral("Too_Comprimentos"));
    btnExcluir_Item = barra.button(QStringLiteral("btnExcluir_Item"), QStringLiteral("remover"), QStringLiteral("Excluir Comprimento"),
                                   [this] { btnExcluir_ItemClick(); });
    btnAlterar_Item = barra.button(QStringLiteral("btnAlterar_Item"), QStringLiteral("alterar"), QStringLiteral("Editar Comprimentos"),
                                   [this] { btnAlterar_ItemClick(); });
    btnConfirmar_Item = barra.button(QStringLiteral("btnConfirmar_Item"), QStringLiteral("confirma"), QStringLiteral("Confirmar Alterações"),
                                     [this] { btnConfirmar_ItemClick(); });
    btnCancelar_Item = barra.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("cancela"), QStringLiteral("Cancelar Alterações"),
                                    [this] { btnCancelar_ItemClick(); });
    grdComprimentos = form.layout().add(QStringLiteral("grdComprimentos"), new vx::DBGrid(&dsPR_Ordem_Separacao_Item_Compr),
                                        QStringLiteral("Comprimentos"));
    // The order of these entries is fixed by the Coluna_ constants: Travar_Colunas sets its locks
    // by position, so a column inserted or moved here needs the constants changed too.
    grdComprimentos->setColumns({
        {.fieldName = QStringLiteral("ID_Ordem_Separacao_Item_Compr"), .title = QStringLiteral("Compr."), .readOnly = true},
        {.fieldName = QStringLiteral("Qtde_Pecas_Solicitada"), .title = QStringLiteral("Peças Solicitadas")},
        {.fieldName = QStringLiteral("Qtde_Pecas_Separada"), .title = QStringLiteral("Peças Separadas")},
        {.fieldName = QStringLiteral("Codigo_Material_Cliente"), .title = QStringLiteral("Código Material Cliente")},
        {.fieldName = QStringLiteral("Observacao_Separacao"), .title = QStringLiteral("Observação"), .readOnly = true},
    });
    // Locked until Editar_Comprimentos opens it; the read-only marks of single columns matter once
    // the grid as a whole is released.
    grdComprimentos->setReadOnly(true);
    // No lengths are loaded at this point, so this call leaves all four buttons disabled.
    Botoes_Comprimentos(false);

    // The item selects have no Order By, so this index is what puts the rows in item number order.
    cdsPR_Ordem_Separacao_Item.setIndexFieldNames(QStringLiteral("ID_Ordem_Separacao_Item"));
    // Moving to another row refreshes everything that hangs on the current item. While the window
    // is hidden the refresh is skipped, since it sends several queries and the order number is
    // known only from FormShow on.
    cdsPR_Ordem_Separacao_Item.afterScroll = [this](vx::ClientDataSet &) {
        if (isVisible())
            Atualizar_Item_Atual();
    };
    resize(1100, 700);
    // Order 0 is a placeholder that lets the dataset open with its structure. FormShow replaces
    // the statement once the real order number has arrived.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item"),
                   QStringLiteral("Select * From PR_Ordem_Separacao_Item Where ID_Ordem_Separacao = 0"));
}

// Although the method is const, the field it returns is writable, and callers use it both to read
// and to set values of the current item.
vx::Field *TfrmPR_Ordem_Separacao_Item::Campo(const char *Nome) const
{
    return cdsPR_Ordem_Separacao_Item.fieldByName(QString::fromLatin1(Nome));
}

vx::Field *TfrmPR_Ordem_Separacao_Item::Campo_Compr(const char *Nome) const
{
    return cdsPR_Ordem_Separacao_Item_Compr.fieldByName(QString::fromLatin1(Nome));
}

// Tests for an open dataset before asking whether it is empty. Handlers call it before they read
// fields of the current row.
bool TfrmPR_Ordem_Separacao_Item::Tem_Item() const
{
    return cdsPR_Ordem_Separacao_Item.active() && !cdsPR_Ordem_Separacao_Item.isEmpty();
}

// Gives 0 when there is no current item. Abrir_Comprimentos relies on that number to load no
// lengths.
int TfrmPR_Ordem_Separacao_Item::Item_Atual() const
{
    return Tem_Item() ? int(Campo("ID_Ordem_Separacao_Item")->asInteger()) : 0;
}

// True just for a new row, not for a stored one being altered. A new row has no lengths on the
// server yet, and its pending quantity is filled in by the delivery search.
bool TfrmPR_Ordem_Separacao_Item::Inserindo() const
{
    return cdsPR_Ordem_Separacao_Item.state() == vx::DataSetState::Insert;
}

// Reads the data source's switch instead of a separate flag, so there is one place that holds this
// state.
bool TfrmPR_Ordem_Separacao_Item::Editando_Comprimentos() const
{
    return dsPR_Ordem_Separacao_Item_Compr.autoEdit();
}

// ---- Handlers ----

void TfrmPR_Ordem_Separacao_Item::FormShow()
{
    // The caller hands over its parameters as properties of the window. They are taken first
    // because the item select, the status query and the lookup of the order's creator depend on
    // the order number.
    vx::takeProperty(this, "FID_Pedido_Venda", FID_Pedido_Venda);
    vx::takeProperty(this, "FID_Ordem_Separacao", FID_Ordem_Separacao);
    vx::takeProperty(this, "FID_Ordem_Separacao_Item", FID_Ordem_Separacao_Item);
    vx::takeProperty(this, "FID_Pedido_Venda_Item", FID_Pedido_Venda_Item);
    vx::takeProperty(this, "FData_Entrega_Item_PV", FData_Entrega_Item_PV);

    TfrmPadraoCadastro::FormShow();
    // These three describe work in progress, so they are reset on each show and nothing carries
    // over from an earlier display.
    Retornar_Status_OS_Para_Nao_Finalizada = false;
    Flag_Efetuando_Separacao = false;
    Qtde_Solicitada_Maxima = vx::Decimal();

    // The rights have to be known before Aplicar_Direitos and before the automatic insertion
    // further down, since both test them.
    Pode_Incluir_Alterar_Excluir = frmMain->Verificar_Comportamento_Entidade(23, false);
    Pode_Concluir = frmMain->Verificar_Comportamento_Entidade(24, false);
    Permitir_Alterar_Lotes_LCG_OS = frmMain->Verificar_Comportamento_Entidade(136, false);

    // Limits the list to the current company and to this order. Recarregar_Itens runs
    // Sentenca_SQL_Atual, so both statements must be set before it is called.
    Sentenca_SQL_Padrao = QStringLiteral("Select * From PR_Ordem_Separacao_Item Where ID_Empresa = %1 and ID_Ordem_Separacao = %2")
                              .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Ordem_Separacao));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // Positions on the item the caller asked for; with 0 no search is made.
    Recarregar_Itens(FID_Ordem_Separacao_Item);
    Aplicar_Direitos();

    // When the caller names order, order item and delivery date together, the window goes straight
    // into adding an item for that delivery. If one of the three is missing it just shows the
    // list.
    if (FID_Pedido_Venda > 0 && FID_Pedido_Venda_Item > 0 && FData_Entrega_Item_PV.isValid())
        btnIncluirClick();

    // The person who created the order, which Alterar_Item and btnExcluirClick compare with the
    // logged-on user. An empty or unreadable result becomes 0.
    ID_Resp_Inclusao_OS = vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select ID_Resp_Inclusao From PR_Ordem_Separacao"
                                                                                    "  Where ID_Ordem_Separacao = ")
                                                                     + vx::sqlNumber(FID_Ordem_Separacao))
                                              .trimmed(),
                                          0);
    Permissao_Cancelar_OS = frmMain->Verificar_Comportamento_Entidade(50, false);
    // Refreshes once more because Permissao_Cancelar_OS was read just above and decides whether
    // the cancel button shows; the refresh inside Recarregar_Itens ran before it was known.
    Atualizar_Item_Atual();
}

// Checks the item limit, the order's status, a pending edit and the user's right, in that order,
// before the base class opens the new row. It then fills the keys and goes on to the choice of
// delivery and lot.
void TfrmPR_Ordem_Separacao_Item::btnIncluirClick()
{
    // Counts in the table and not in the loaded dataset, so items added meanwhile at another
    // workstation are included in the limit.
    const int itens = vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select Count(*) From PR_Ordem_Separacao_Item"
                                                                                "  Where ID_Empresa = %1 and ID_Ordem_Separacao = %2")
                                                                     .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Ordem_Separacao)))
                                          .trimmed(),
                                      0);
    if (itens >= Maximo_Itens) {
        vx::information(QStringLiteral("Você não pode incluir mais itens nesta O.S."));
        return;
    }
    // Read once and reused below, so that the permission test and the flag for a finished order
    // work from the same status.
    const int status = Status_OS();
    if (status == OS_Concluida || status == OS_Cancelada) {
        vx::information(QStringLiteral("Ordem de separação em status que impede a inclusão dos itens!"));
        return;
    }
    if (Editando())
        return;
    if (!Pode_Incluir_Alterar_Excluir && status == OS_Aberta) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para incluir itens de Ordens de Separação."));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have opened a new row. Without this test the assignments below would
    // hit the row being browsed.
    if (!Inserindo())
        return;
    // The client's highest + 1: the table's key refuses a number another workstation took meanwhile.
    const int proximo = vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Max(ID_Ordem_Separacao_Item) + 1, 1)"
                                                                                  "  From PR_Ordem_Separacao_Item"
                                                                                  "  Where ID_Empresa = %1 and ID_Ordem_Separacao = %2")
                                                                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Ordem_Separacao)))
                                            .trimmed(),
                                        1);
    // These keys come from the window's parameters and the session, not from the user, and have to
    // be set before the delivery search reads or completes the row.
    Campo("ID_Ordem_Separacao")->setAsInteger(FID_Ordem_Separacao);
    // With items 1, 2 and 5 stored the query gives 6, so gaps are not filled again; an order
    // without items starts at 1.
    Campo("ID_Ordem_Separacao_Item")->setAsInteger(proximo);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Pedido_Venda")->setAsInteger(FID_Pedido_Venda);
    Campo("ID_Status_OS_Item")->setAsInteger(Item_Ativo);
    // Separated quantities stay closed on a new item; they are opened by btnSepararClick.
    Habilitar_Separacao(false);
    Travar_Colunas(!Pode_Incluir_Alterar_Excluir, true);
    // Noted just for an item added to an order that was already finished. btnCancelarClick lowers
    // the flag again when the insertion is given up.
    if (status == OS_Finalizada)
        Retornar_Status_OS_Para_Nao_Finalizada = true;
    // The order item, delivery and lot are asked for at once, since the new row has none of them
    // yet.
    btnProcura_Pedido_Item_EntregaClick();
}

// Works on a new row only and fills it in two stages: first the order item and delivery date, then
// the lot through the reservation window. Giving up in the first stage ends the method before the
// lot is asked for, but the row stays in insertion and the button can be pressed again.
void TfrmPR_Ordem_Separacao_Item::btnProcura_Pedido_Item_EntregaClick()
{
    if (!Inserindo())
        return;
    // An item number or a date from the caller is enough to skip the search window. The caller's
    // values are then copied as they are, and a missing item number is caught by the check further
    // down.
    const bool entregaDada = FID_Pedido_Venda_Item >= 1 || FData_Entrega_Item_PV.isValid();
    if (!entregaDada) {
        // Asks the server for the order's items that can still be separated. The answer is passed
        // on unread to the search window, which shows it as a tree.
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("retornar_itens_pv_ordem_separacao"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido"), QString::number(FID_Pedido_Venda));
        const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
        // An empty answer means there is nothing left to separate, so neither the search window
        // nor the reservation window is opened.
        if (resposta.trimmed().isEmpty()) {
            vx::information(QStringLiteral("Não existem itens a serem separados para o Pedido de Venda selecionado!"));
            return;
        }
        TfrmProcura_Item_PV_Ordem_Separacao procura(this);
        procura.XML_Arvore_de_Itens_Entrega = resposta;
        vx::showModal(procura);
        // A returned item of 0 means that nothing was chosen; the fields then stay as they were
        // and the check below decides whether to go on.
        if (procura.ID_Pedido_Venda_Item_Retorno != 0) {
            Campo("ID_Pedido_Venda_Item")->setAsInteger(procura.ID_Pedido_Venda_Item_Retorno);
            Campo("Data_Entrega_Item_PV")->setAsDateTime(procura.Data_Entrega_PV_Item_Retorno);
            // Proposes the whole pending quantity of the delivery. It is replaced further down if
            // a reserved lot is taken.
            Campo("Quantidade_Solicitada")->setAsDecimal(procura.Qtde_Pendente_PV_Item_Entrega_Retorno);
            const QString pecas = Select_Generico_Valor_SPR(QStringLiteral("Select Qtde_Pecas_Item_PV From VD_Pedido_Item"
                                                                            "  Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2")
                                                                 .arg(vx::sqlNumber(FID_Pedido_Venda),
                                                                      vx::sqlNumber(procura.ID_Pedido_Venda_Item_Retorno)))
                                      .trimmed();
            // An order item without a piece count leaves the field empty, which is not the same as
            // requesting 0 pieces.
            if (!pecas.isEmpty())
                Campo("Qtde_Pecas_Solicitada")->setAsInteger(vx::strToIntDef(pecas, 0));
        }
    } else {
        Campo("ID_Pedido_Venda_Item")->setAsInteger(FID_Pedido_Venda_Item);
        Campo("Data_Entrega_Item_PV")->setAsDateTime(FData_Entrega_Item_PV);
    }
    // Covers both a search closed without a choice and a caller that gave a date without an item.
    if (Campo("ID_Pedido_Venda_Item")->isNull() || Campo("ID_Pedido_Venda_Item")->asInteger() == 0) {
        vx::information(QStringLiteral("Para incluir um Item de Separação é necessário escolher primeiro \r"
                                       "a que Item de Pedido de Venda a separação pertence."));
        return;
    }
    const int itemPV = int(Campo("ID_Pedido_Venda_Item")->asInteger());
    const QDateTime data = Campo("Data_Entrega_Item_PV")->asDateTime();
    // Atualizar_Item_Atual neither clears nor recalculates this box during an insertion, so it has
    // to be filled here.
    edtQtde_Pendente->setText(Pendente_Entrega(itemPV, data.date()));

    // The second callback below writes these locals by reference. The test after the call depends
    // on the window having closed and handed back its results by the time open returns.
    bool retornou = false;
    QString serie;
    qint64 lote = 0, almoxarifado = 0, terceiro = 0;
    vx::Decimal reservada;
    const bool somenteLeitura = !frmMain->Verificar_Comportamento_Entidade(38, false);
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), this,
        [&](QWidget &w) {
            // The first callback sets the parameters on the reservation window and the second
            // reads its results. Both sides meet through property names given as text, so a
            // misspelt name is not caught by the compiler.
            w.setProperty("ReadOnly", somenteLeitura);
            w.setProperty("ID_Pedido_Venda_Reserva_Grid", FID_Pedido_Venda);
            w.setProperty("ID_Pedido_Venda_Item_Reserva_Grid", itemPV);
            w.setProperty("Data_Entrega_Item_PV", data);
            w.setProperty("Retornar_Lote_Visivel", true);
            w.setProperty("Flag_Destino_Ordem_Separacao", true);
        },
        [&](QWidget &w) {
            retornou = w.property("Solicitado_Retorno_De_Lote").toBool();
            serie = w.property("Serie_Lote").toString().trimmed();
            lote = w.property("ID_Lote").toLongLong();
            almoxarifado = w.property("ID_Almoxarifado").toLongLong();
            terceiro = w.property("ID_Terceiro").toLongLong();
            // Taken as text and parsed into a Decimal, so the quantity does not pass through a
            // binary floating-point value here.
            reservada = vx::Decimal::fromString(w.property("Quantidade_Reservada_PV").toString());
        });
    // A lot waiting for inspection is not taken (the check has said why).
    if (retornou && lote > 0 && !Verificar_Lote_Aguardando_Inspecao(serie, int(lote))) {
        // Series, number, warehouse and third party together say which stock is meant, so the four
        // are replaced as a set.
        Campo("Serie_Lote")->setAsString(serie);
        Campo("ID_Lote")->setAsInteger(lote);
        Campo("ID_Almoxarifado")->setAsInteger(almoxarifado);
        Campo("ID_Terceiro")->setAsInteger(terceiro);
        // The reserved quantity becomes both the remembered maximum and the requested quantity.
        // With 500 pending and a lot reserved for 200, the item asks for 200.
        Qtde_Solicitada_Maxima = reservada;
        Campo("Quantidade_Solicitada")->setAsDecimal(Qtde_Solicitada_Maxima);
    }
    // Needed because setting fields does not move the cursor: afterScroll would not fire, and the
    // descriptions would still belong to the earlier values.
    Atualizar_Item_Atual();
}

void TfrmPR_Ordem_Separacao_Item::btnAlterarClick()
{
    Alterar_Item(false);
}

// Opens the current item for editing and tells whether that worked. Three paths share it: the
// change button, the confirmation of lengths and, with porSeparar true, the separation, which has
// already tested a right of its own.
bool TfrmPR_Ordem_Separacao_Item::Alterar_Item(bool porSeparar)
{
    if (!Tem_Item())
        return false;
    const int status = Status_OS();
    // Read afresh from the server, so an order concluded or cancelled elsewhere in the meantime is
    // refused.
    if (status != OS_Aberta && status != OS_Finalizada) {
        vx::information(QStringLiteral("Ordem de separação em status que impede a alteração dos itens!"));
        return false;
    }
    // An ordinary change needs both the right to alter items and that the user created the order.
    // The separation skips this test, because someone else may carry it out.
    if (!porSeparar && (!Pode_Incluir_Alterar_Excluir || status == OS_Concluida || ID_Resp_Inclusao_OS != frmMain->Entidade_Atual)) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para alterar itens de Ordens de Separação."));
        return false;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // Closes the separated side even for a user who may separate; btnSepararClick opens it again
    // after this call.
    Habilitar_Separacao(false);
    Travar_Colunas(!Pode_Incluir_Alterar_Excluir, true);
    // Reports the state actually reached, so callers do not go on when the base class has not
    // started the edit.
    return Editando();
}

// Tests the item, its delivery, the user's right and the order before touching anything. After
// that the item is put in edit and the locks are turned round: requested values closed, separated
// values open.
void TfrmPR_Ordem_Separacao_Item::btnSepararClick()
{
    if (!Tem_Item())
        return;
    if (Campo("ID_Status_OS_Item")->asInteger() != Item_Ativo) {
        vx::information(QStringLiteral("Um item Cancelado não pode ser separado!"));
        return;
    }
    // Looks at the delivery this item serves. One row with status 2 or 3 is enough to stop the
    // separation.
    const int bloqueadas = vx::strToIntDef(
        Select_Generico_Valor_SPR(QStringLiteral("Select Count(*) From VD_Pedido_Item_Entrega"
                                                 "  Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2 and Data_Entrega_Item_PV = %3"
                                                 "    and ID_Status_PV_Item_Entrega In (2, 3)")
                                      .arg(vx::sqlNumber(Campo("ID_Pedido_Venda")->asInteger()),
                                           vx::sqlNumber(Campo("ID_Pedido_Venda_Item")->asInteger()),
                                           vx::sqlDate(Campo("Data_Entrega_Item_PV")->asDate())))
            .trimmed(),
        0);
    if (bloqueadas > 0) {
        vx::information(QStringLiteral("PV/Item/Entrega em status que impede a separação deste item!"));
        return;
    }
    if (!Pode_Concluir) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para Separar itens desta Ordem de Separação."));
        return;
    }
    if (Status_OS() != OS_Finalizada) {
        vx::information(QStringLiteral("Só é permitido a separação quando o Status Estiver Aguardando Execução!!!"));
        return;
    }
    // Has to come before the calls below, because Alterar_Item locks the separated fields and
    // columns and would undo them.
    if (!Alterar_Item(true))
        return;
    // Must be set before Editar_Comprimentos, which releases the separated column only while this
    // flag is up.
    Flag_Efetuando_Separacao = true;
    // From here the requested amounts are the reference for the work and cannot be changed.
    // Atualizar_Item_Atual also reads the disabled state of the requested pieces box.
    Habilitar_Solicitacao(false);
    Habilitar_Separacao(true);
    Travar_Colunas(true, false);
    // Passing true is necessary: the item is in edit by now, and without it Editar_Comprimentos
    // would return at once.
    if (!cdsPR_Ordem_Separacao_Item_Compr.isEmpty())
        Editar_Comprimentos(true);
    dbcalcQuantidade_Separada->setFocus();
    // The lengths opened just above are left alone by this refresh, since it does not reload them
    // while they are being edited.
    Atualizar_Item_Atual();
}

// Proposes the separated quantity as the gross quantity. With 120.5 separated and no gross value,
// gross becomes 120.5; a gross value of 125 already there is kept.
void TfrmPR_Ordem_Separacao_Item::dbcalcQuantidade_SeparadaExit()
{
    // The typed value has to be committed before the field is read below. If the commit fails,
    // nothing is copied.
    if (!Editando() || !dbcalcQuantidade_Separada->commit())
        return;
    vx::Field *bruta = Campo("Quantidade_Bruta_Separada");
    // Zero and negative values count as not filled in, just like null.
    if (bruta->isNull() || bruta->asDecimal() <= vx::Decimal())
        bruta->setValue(Campo("Quantidade_Separada")->value());
}

void TfrmPR_Ordem_Separacao_Item::btnconfirmarClick()
{
    Confirmar_Item();
}

// Gives up the edit of the item, and the edit of its lengths with it. The locks set for changing
// or separating are then replaced by the ones that follow from the user's rights.
void TfrmPR_Ordem_Separacao_Item::btnCancelarClick()
{
    // Lengths go first, while the item they belong to is still current and before the refresh at
    // the end reopens them.
    if (Editando_Comprimentos())
        btnCancelar_ItemClick();
    TfrmPadraoCadastro::btnCancelarClick();
    Retornar_Status_OS_Para_Nao_Finalizada = false;
    Aplicar_Direitos();
    Flag_Efetuando_Separacao = false;
    Atualizar_Item_Atual();
}

// Deletes in three steps: the lengths by server command, the item through the base class, and then
// the lot generated for it. It needs an open order, an item that is not cancelled, and the order's
// creator with the right to delete.
void TfrmPR_Ordem_Separacao_Item::btnExcluirClick()
{
    if (!Tem_Item() || Editando())
        return;
    if (Status_OS() != OS_Aberta) {
        vx::information(QStringLiteral("Ordem de separação em status que impede a exclusão dos itens!"));
        return;
    }
    if (Campo("ID_Status_OS_Item")->asInteger() == Item_Cancelado) {
        vx::information(QStringLiteral("Um item de Ordem de Separação cancelado não pode ser excluído!"));
        return;
    }
    if (!Pode_Incluir_Alterar_Excluir || ID_Resp_Inclusao_OS != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para excluir itens de Ordens de Separação."));
        return;
    }
    const int item = Item_Atual();
    // The item is deleted only after its lengths are gone, and the user confirms that separately;
    // answering no leaves everything as it was.
    if (!cdsPR_Ordem_Separacao_Item_Compr.isEmpty()) {
        if (!vx::confirm(QStringLiteral("Antes de excluir um item de separação é necessário excluir os Comprimentos cadastrados.\r"
                                        "Confirma a exclusão dos Comprimentos?")))
            return;
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("excluir_pr_ordem_separacao_item_compr"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(FID_Ordem_Separacao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao_item"), QString::number(item));
        const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
        // Reloads before the answer is examined, so the grid shows what is really stored whether
        // the command was accepted or refused.
        Abrir_Comprimentos();
        // Kept lengths would outlive their item: the item stays too.
        if (!resposta.Aceito()) {
            vx::information(resposta.Recusa);
            return;
        }
    }
    // Copied now because after the deletion the current row is a different one or none at all.
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    const QString serieFilho = Campo("Serie_Lote_Filho")->asString().trimmed();
    const qint64 loteFilho = Campo("ID_Lote_Filho")->asInteger();
    TfrmPadraoCadastro::btnExcluirClick();
    // The generated lot is removed only if the item really was deleted and the lot is not the
    // source lot itself. Source A 15 with generated A 15 sends nothing, since that would delete
    // the source; source A 15 with generated A 16 deletes A 16.
    if (Atualizacao_OK && !serieFilho.isEmpty() && loteFilho > 0 && (serieFilho != serie || loteFilho != lote)) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("delete_ce_lote_producao"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), serieFilho);
        Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(loteFilho));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_destino"), QStringLiteral("1"));
        Enviar_e_Mostrar_Recusa(Enviar_Comando_SCE, comando);
    }
    Atualizar_Item_Atual();
}

// ---- Lengths ----

void TfrmPR_Ordem_Separacao_Item::btnAlterar_ItemClick()
{
    Editar_Comprimentos(false);
}

// Releases the lengths grid for typing. From the toolbar it is refused while the item itself is
// being edited; the separation passes true because there both are edited together.
void TfrmPR_Ordem_Separacao_Item::Editar_Comprimentos(bool porSeparar)
{
    if (Editando() && !porSeparar)
        return;
    // The grid changes existing lengths and does not create them, so with no rows there is nothing
    // to open.
    if (cdsPR_Ordem_Separacao_Item_Compr.isEmpty())
        return;
    // The requested column keeps the lock it has now, while the separated and customer code
    // columns open only for a user who may separate and during a separation.
    Travar_Colunas(grdComprimentos->columns()[Coluna_Solicitada].readOnly, !(Pode_Concluir && Flag_Efetuando_Separacao));
    dsPR_Ordem_Separacao_Item_Compr.setAutoEdit(true);
    grdComprimentos->setReadOnly(false);
    Botoes_Comprimentos(true);
}

// Saves the lengths and carries their sums to the item. Outside an item edit it opens the item,
// writes the sums and confirms it by itself; during a separation it just writes the sums, and the
// user still confirms the item.
void TfrmPR_Ordem_Separacao_Item::btnConfirmar_ItemClick()
{
    vx::ClientDataSet &compr = cdsPR_Ordem_Separacao_Item_Compr;
    // A row still being typed is not yet among the changes, so it is posted before they are
    // counted and sent.
    if (compr.isEditing())
        compr.post();
    // No errors are tolerated: if one row is refused, the grid stays in edit mode with the changes
    // in it, so they can be corrected or cancelled.
    if (compr.changeCount() > 0 && compr.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações!"));
        return;
    }
    dsPR_Ordem_Separacao_Item_Compr.setAutoEdit(false);
    grdComprimentos->setReadOnly(true);
    // Remembers whether the edit was opened here. Only then may it be confirmed here, otherwise an
    // item the user is still working on would be saved too early.
    bool gravar = false;
    if (!Editando())
        gravar = Alterar_Item(false);
    if (Editando())
        Somar_Comprimentos();
    if (gravar)
        Confirmar_Item();
    Botoes_Comprimentos(false);
}

// Drops the row being typed first and then the rows already posted but not yet sent, so the grid
// returns to what was last loaded or saved.
void TfrmPR_Ordem_Separacao_Item::btnCancelar_ItemClick()
{
    vx::ClientDataSet &compr = cdsPR_Ordem_Separacao_Item_Compr;
    if (compr.isEditing())
        compr.cancel();
    compr.cancelUpdates();
    dsPR_Ordem_Separacao_Item_Compr.setAutoEdit(false);
    grdComprimentos->setReadOnly(true);
    Botoes_Comprimentos(false);
}

// Deletes the current length straight away, without a separate confirm step in the toolbar.
void TfrmPR_Ordem_Separacao_Item::btnExcluir_ItemClick()
{
    if (!Pode_Incluir_Alterar_Excluir && Status_OS() == OS_Aberta) {
        vx::information(QStringLiteral("O usuário logado atualmente não tem permissão para excluir Comprimentos de itens de Ordens de Separação."));
        return;
    }
    vx::ClientDataSet &compr = cdsPR_Ordem_Separacao_Item_Compr;
    if (!compr.active() || compr.isEmpty()) {
        vx::information(QStringLiteral("Não Existem dados a serem excluídos."));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Excluir o Comprimento %1 ?").arg(Campo_Compr("ID_Ordem_Separacao_Item_Compr")->asString())))
        return;
    // The row leaves the local dataset before the server has agreed. Both ways of failing, an
    // error count and an exception, therefore reload the lengths to bring it back.
    try {
        compr.deleteRecord();
        if (compr.applyUpdates(0) > 0) {
            vx::information(QStringLiteral("Impossível efetuar exclusão de registro!"));
            Abrir_Comprimentos();
        }
    } catch (const std::exception &) {
        vx::information(QStringLiteral("Impossível excluir este Registro, Existem dados Referentes a Este Registro em Outras Tabelas."));
        Abrir_Comprimentos();
    }
}

// ---- Cancelling an item ----

void TfrmPR_Ordem_Separacao_Item::btnCancelar_OS_ItemClick()
{
    if (!Tem_Item() || !vx::confirm(QStringLiteral("Este item será cancelado.\rConfirma a Operação?")))
        return;
    // Closing the box and entering nothing but spaces are treated alike: without a reason no
    // command is sent.
    const std::optional<QString> motivo = vx::inputBox(QStringLiteral("Cancelamento de Item de OS"), QStringLiteral("Informe o motivo :"));
    if (!motivo || motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    // Kept for the reload at the end, which starts from a fresh dataset and has to find this item
    // again.
    const int item = Item_Atual();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_pr_ordem_separacao_item"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(FID_Ordem_Separacao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao_item"), QString::number(item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), motivo->trimmed());
    // The lot sent under the plain names serie_lote and id_lote is the generated one, not the
    // source lot the item was taken from.
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Campo("Serie_Lote_Filho")->asString().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Campo("ID_Lote_Filho")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo("ID_Pedido_Venda")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Campo("ID_Pedido_Venda_Item")->asInteger()));
    Enviar_e_Mostrar_Recusa(Enviar_Comando_SPR, comando);
    // Runs after a refusal too, so status and cancellation data come from the server and are not
    // assumed here.
    Recarregar_Itens(item);
}

void TfrmPR_Ordem_Separacao_Item::btnDados_CancelamentoClick()
{
    if (!Tem_Item())
        return;
    TfrmMotivo_de_Cancelamento motivo(this);
    motivo.Identificador_Processo = QStringLiteral("O.S./Item: ") + QString::number(FID_Ordem_Separacao) + QLatin1Char('/')
                                    + QString::number(Item_Atual());
    // A null date is passed as an empty text, so no made-up date appears for it.
    motivo.Data_Cancelamento = Campo("Data_Cancelamento")->isNull() ? QString() : vx::dateTimeToStr(Campo("Data_Cancelamento")->asDateTime());
    motivo.Motivo_Cancelamento = Campo("Motivo_Cancelamento")->asString();
    motivo.ID_Entidade_Resp_Cancelamento = int(Campo("ID_Resp_Cancelamento")->asInteger());
    vx::showModal(motivo);
}

// ---- Operations ----

void TfrmPR_Ordem_Separacao_Item::Comprimentos_Novo_Item()
{
    if (!Tem_Item())
        return;
    // The server creates the lengths from the order item, its delivery and the source lot; the
    // window sends the keys and reads the result back.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("inserir_pr_ordem_separacao_item_compr"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(FID_Ordem_Separacao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao_item"), QString::number(Item_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo("ID_Pedido_Venda")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Campo("ID_Pedido_Venda_Item")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_entrega_item_pv"), Campo("Data_Entrega_Item_PV")->asDate().toString(QStringLiteral("yyyyMMdd")));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Campo("Serie_Lote")->asString().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Campo("ID_Lote")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_almoxarifado"), QString::number(Campo("ID_Almoxarifado")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Campo("ID_Terceiro")->asInteger()));
    Enviar_e_Mostrar_Recusa(Enviar_Comando_SPR, comando);
    Abrir_Comprimentos();
    // Without lengths the item keeps the piece counts it already has; Somar_Comprimentos would set
    // the requested pieces to 0.
    if (cdsPR_Ordem_Separacao_Item_Compr.isEmpty())
        return;
    // Writes the sums directly to the dataset and not through Alterar_Item, so neither messages
    // nor checks of status and rights come into this follow-up step.
    cdsPR_Ordem_Separacao_Item.edit();
    Somar_Comprimentos();
    cdsPR_Ordem_Separacao_Item.post();
    cdsPR_Ordem_Separacao_Item.applyUpdates(0);
}

// The item's requested and separated pieces are the sums over its lengths (separated stays
// empty while no length has any).
void TfrmPR_Ordem_Separacao_Item::Somar_Comprimentos()
{
    vx::ClientDataSet &compr = cdsPR_Ordem_Separacao_Item_Compr;
    qint64 solicitadas = 0, separadas = 0;
    bool algumaSeparada = false;
    // The loop moves the cursor, so the user's row is remembered and restored afterwards. An empty
    // dataset has no row to mark.
    const vx::Bookmark atual = compr.isEmpty() ? vx::kNoBookmark : compr.bookmark();
    for (compr.first(); !compr.eof(); compr.next()) {
        solicitadas += Campo_Compr("Qtde_Pecas_Solicitada")->asInteger();
        // Null means not separated yet and 0 means none were found. Requested 10 and 5 with
        // separated 4 and null give 15 and 4; if both are null the separated sum is left empty.
        if (!Campo_Compr("Qtde_Pecas_Separada")->isNull()) {
            separadas += Campo_Compr("Qtde_Pecas_Separada")->asInteger();
            algumaSeparada = true;
        }
    }
    if (atual != vx::kNoBookmark)
        compr.gotoBookmark(atual);
    // The item must already be in edit or insert state here, which the callers see to before
    // calling.
    Campo("Qtde_Pecas_Solicitada")->setAsInteger(solicitadas);
    if (algumaSeparada)
        Campo("Qtde_Pecas_Separada")->setAsInteger(separadas);
    else
        Campo("Qtde_Pecas_Separada")->clear();
}

// Brings the window into line with the current item: descriptive boxes, pending quantity, lengths
// and the cancellation buttons. It queries the server on each call, so it is best called once,
// after a group of field changes.
void TfrmPR_Ordem_Separacao_Item::Atualizar_Item_Atual()
{
    const bool item = Tem_Item();
    const bool inserindo = Inserindo();
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Emptied first, so that nothing of the previous item remains when there is no current item.
    for (QLineEdit *e : {edtLote, edtDescricao_Lote, edtAlmoxarifado, edtTerceiro, edtUnidade_Solicitada, edtUnidade_Separada, edtCliente,
                         edtMaterial, edtLote_Filho, edtDescricao_Lote_Filho, edtAlmoxarifado_Filho, edtTerceiro_Filho, edtStatus_Item})
        e->clear();
    // During an insertion the box holds the value set by the delivery search, which is not
    // computed again below.
    if (!inserindo)
        edtQtde_Pendente->clear();
    if (item || inserindo) {
        const QString serie = Campo("Serie_Lote")->asString().trimmed();
        const qint64 lote = Campo("ID_Lote")->asInteger();
        const QString serieFilho = Campo("Serie_Lote_Filho")->asString().trimmed();
        const qint64 loteFilho = Campo("ID_Lote_Filho")->asInteger();
        const QString pedido = vx::sqlNumber(Campo("ID_Pedido_Venda")->asInteger());
        const QString itemPV = vx::sqlNumber(Campo("ID_Pedido_Venda_Item")->asInteger());
        // Ten lookups in one statement, to save a round trip for each. A lookup that finds nothing
        // gives null in its own column and does not affect the others. The first arg call fills %1
        // to %9 in one pass and each later call fills the lowest marker left, so the last three
        // must stay in this order. New columns belong at the end, because the results are read by
        // position.
        const QString sentenca =
            QStringLiteral("Select (Select Descricao_Lote From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3),"
                           " (Select P.Codigo_Unidade From CE_Lote L, CE_Produto P Where L.ID_Empresa = %1 and L.Serie_Lote = %2"
                           " and L.ID_Lote = %3 and P.ID_Empresa = L.ID_Empresa and P.ID_Produto = L.ID_Produto),"
                           " (Select Nome_Almoxarifado From PG_Almoxarifado Where ID_Almoxarifado = %4),"
                           " (Select Nome_Fantasia From PG_Terceiro Where ID_Empresa = %1 and ID_Terceiro = %5),"
                           " (Select T.Nome_Fantasia From VD_Pedido V, PG_Terceiro T Where V.ID_Pedido_Venda = %6"
                           " and T.ID_Terceiro = V.ID_Terceiro and T.ID_Empresa = V.ID_Empresa),"
                           " (Select Descricao_Material_PV From VD_Pedido_Item Where ID_Pedido_Venda = %6 and ID_Pedido_Venda_Item = %7),"
                           " (Select Descricao_Lote From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %8 and ID_Lote = %9),"
                           " (Select Nome_Almoxarifado From PG_Almoxarifado Where ID_Almoxarifado = %10),"
                           " (Select Nome_Fantasia From PG_Terceiro Where ID_Empresa = %1 and ID_Terceiro = %11),"
                           " (Select Descr_Status_OS_Item From PR_Status_Ordem_Separacao_Item Where ID_Status_OS_Item = %12)")
                .arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote), vx::sqlNumber(Campo("ID_Almoxarifado")->asInteger()),
                     vx::sqlNumber(Campo("ID_Terceiro")->asInteger()), pedido, itemPV, vx::sqlText(serieFilho), vx::sqlNumber(loteFilho))
                .arg(vx::sqlNumber(Campo("ID_Almoxarifado_Filho")->asInteger()))
                .arg(vx::sqlNumber(Campo("ID_Terceiro_Filho")->asInteger()))
                .arg(vx::sqlNumber(Campo("ID_Status_OS_Item")->asInteger()));
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(sentenca);
        // A failed or shorter result gives empty texts instead of reading past the end of the row.
        const auto valor = [&](int i) { return i < linha.size() ? linha.at(i).trimmed() : QString(); };
        edtLote->setText(numeroLote(serie, lote));
        edtDescricao_Lote->setText(valor(0));
        edtUnidade_Solicitada->setText(valor(1));
        // Requested and separated quantities are both in the unit of the source lot's product.
        edtUnidade_Separada->setText(valor(1));
        edtAlmoxarifado->setText(valor(2));
        edtTerceiro->setText(valor(3));
        edtCliente->setText(valor(4));
        edtMaterial->setText(valor(5));
        edtLote_Filho->setText(numeroLote(serieFilho, loteFilho));
        edtDescricao_Lote_Filho->setText(valor(6));
        edtAlmoxarifado_Filho->setText(valor(7));
        edtTerceiro_Filho->setText(valor(8));
        edtStatus_Item->setText(valor(9));
        if (!inserindo && !Campo("ID_Pedido_Venda_Item")->isNull())
            edtQtde_Pendente->setText(
                Pendente_Entrega(int(Campo("ID_Pedido_Venda_Item")->asInteger()), Campo("Data_Entrega_Item_PV")->asDate()));
    }
    // Reopening closes the dataset, which would throw away lengths still being typed, so they are
    // left alone while in edit.
    if (!Editando_Comprimentos())
        Abrir_Comprimentos();
    if (Editando()) {
        dbedtQtde_Pecas_Separada->setEnabled(true);
        // A disabled requested pieces box is how btnSepararClick leaves the form. The separated
        // pieces then start empty, to be typed or to come from the sum over the lengths.
        if (!dbedtQtde_Pecas_Solicitada->isEnabled())
            Campo("Qtde_Pecas_Separada")->clear();
    }
    const int statusItem = item ? int(Campo("ID_Status_OS_Item")->asInteger()) : 0;
    // Status_OS sends a query and stands last, so it runs only when the other conditions already
    // hold.
    btnCancelar_OS_Item->setVisible(item && !inserindo && statusItem == Item_Ativo && Permissao_Cancelar_OS && Status_OS() == OS_Finalizada);
    // The data can be looked at only for a cancelled item; without an item the status is 0 and the
    // button is disabled.
    btnDados_Cancelamento->setEnabled(item && statusItem == Item_Cancelado);
}

// The pending quantity of the delivery: ordered less served and the active, confirmed
// reservations; 0 for an empty or negative value.
QString TfrmPR_Ordem_Separacao_Item::Pendente_Entrega(int Item_PV, const QDate &Entrega) const
{
    const QString data = vx::sqlDate(Entrega);
    // The inner IsNull calls matter: a delivery with nothing served or no reservations would
    // otherwise turn the whole difference into null.
    const QString texto = Select_Generico_Valor_SPR(
        QStringLiteral("Select E.Quantidade_Pedida_Item_PV - (IsNull(E.Quantidade_Atendida_Item_PV, 0) + IsNull((Select Sum(R.Quantidade_Reservada_PV)"
                       " From VD_Pedido_Item_Entrega_Reserva R Where R.ID_Empresa = %1 and R.ID_Pedido_Venda = E.ID_Pedido_Venda"
                       " and R.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item and R.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV"
                       " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'), 0))"
                       "  From VD_Pedido_Item_Entrega E"
                       "  Where E.ID_Pedido_Venda = %2 and E.ID_Pedido_Venda_Item = %3 and E.Data_Entrega_Item_PV = %4")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Pedido_Venda), vx::sqlNumber(Item_PV), data));
    // Ordered 1000, served 300 and reserved 200 leave 500. Ordered 100, served 60 and reserved 50
    // give -10, which is shown as 0.000.
    const vx::Decimal pendente = vx::strToDecimalDef(texto.trimmed());
    return vx::formatFloat(QStringLiteral("#,##0.000"), pendente > vx::Decimal() ? pendente : vx::Decimal());
}

// Loads the lengths of the current item, largest first. The dataset is closed before its statement
// is replaced and then opened again, so changes not yet applied must be saved or dropped
// beforehand.
void TfrmPR_Ordem_Separacao_Item::Abrir_Comprimentos()
{
    vx::ClientDataSet &compr = cdsPR_Ordem_Separacao_Item_Compr;
    compr.close();
    compr.setCommandText(QStringLiteral("Select * From PR_Ordem_Separacao_Item_Compr"
                                        "  Where ID_Empresa = %1 and ID_Ordem_Separacao = %2 and ID_Ordem_Separacao_Item = %3"
                                        "  Order By ID_Ordem_Separacao_Item_Compr Desc")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Ordem_Separacao),
                                  vx::sqlNumber(Inserindo() ? 0 : Item_Atual())));
    compr.open();
    // The number of rows may have changed with the reload, and the edit and delete buttons depend
    // on there being at least one.
    if (!Editando_Comprimentos())
        Botoes_Comprimentos(false);
}

// The buttons work in two pairs: edit and delete while browsing with a row present, confirm and
// cancel while editing.
void TfrmPR_Ordem_Separacao_Item::Botoes_Comprimentos(bool Editando_Compr)
{
    const bool comLinha = cdsPR_Ordem_Separacao_Item_Compr.active() && !cdsPR_Ordem_Separacao_Item_Compr.isEmpty();
    btnAlterar_Item->setEnabled(!Editando_Compr && comLinha);
    btnExcluir_Item->setEnabled(!Editando_Compr && comLinha);
    btnConfirmar_Item->setEnabled(Editando_Compr);
    btnCancelar_Item->setEnabled(Editando_Compr);
}

// Each argument is true to lock. The customer code has no argument of its own and follows the
// separated pieces.
void TfrmPR_Ordem_Separacao_Item::Travar_Colunas(bool Solicitada, bool Separada)
{
    // This is a copy, so the changes reach the grid only when the whole list is set again at the
    // end.
    std::vector<vx::DBGridColumn> colunas = grdComprimentos->columns();
    colunas[Coluna_Solicitada].readOnly = Solicitada;
    colunas[Coluna_Separada].readOnly = Separada;
    colunas[Coluna_Codigo_Cliente].readOnly = Separada;
    grdComprimentos->setColumns(colunas);
}

// Covers the separated side: net and gross quantity, pieces and bales. It is opened during a
// separation and closed for an ordinary change.
void TfrmPR_Ordem_Separacao_Item::Habilitar_Separacao(bool Sim)
{
    for (QWidget *c : std::initializer_list<QWidget *>{dbcalcQuantidade_Separada, dbcalcQuantidade_Bruta_Separada, dbedtQtde_Pecas_Separada,
                                                       dbedtQtde_Fardos_Separada})
        travar(c, Sim);
}

// Covers the requested side. Besides blocking the input, the state of the pieces box is read by
// Atualizar_Item_Atual to decide whether the separated pieces are cleared.
void TfrmPR_Ordem_Separacao_Item::Habilitar_Solicitacao(bool Sim)
{
    travar(dbcalcQuantidade_Solicitada, Sim);
    travar(dbedtQtde_Pecas_Solicitada, Sim);
}

// Sets the locks from the user's rights alone, as they stand with no edit under way. Inserting,
// changing and separating then narrow them, and btnCancelarClick comes back here.
void TfrmPR_Ordem_Separacao_Item::Aplicar_Direitos()
{
    Habilitar_Solicitacao(Pode_Incluir_Alterar_Excluir);
    Habilitar_Separacao(Pode_Concluir);
    travar(dbedtObservacao_Separacao, Pode_Incluir_Alterar_Excluir);
    btnProcura_Pedido_Item_Entrega->setEnabled(Pode_Incluir_Alterar_Excluir);
    Travar_Colunas(!Pode_Incluir_Alterar_Excluir, !Pode_Concluir);
    btnSeparar->setVisible(Pode_Concluir);
}

// Asks the server on each call, so a status changed at another workstation is seen. An order not
// found gives 0, which equals none of the status constants.
int TfrmPR_Ordem_Separacao_Item::Status_OS() const
{
    return vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select ID_Status_Ordem_Separacao From PR_Ordem_Separacao"
                                                                    "  Where ID_Ordem_Separacao = ")
                                                     + vx::sqlNumber(FID_Ordem_Separacao))
                               .trimmed(),
                           0);
}

void TfrmPR_Ordem_Separacao_Item::Recarregar_Itens(int Item)
{
    Reabrir_Tabela(cdsPR_Ordem_Separacao_Item, Sentenca_SQL_Atual);
    // Reopening loses the cursor position, so the item is searched again by its number. If it no
    // longer exists, the refresh below works with whatever row is current.
    if (Item > 0)
        cdsPR_Ordem_Separacao_Item.locate(QStringLiteral("ID_Ordem_Separacao_Item"), vx::Value(qint64(Item)));
    // Called outright, because afterScroll does nothing while the window is hidden.
    Atualizar_Item_Atual();
}

// The commands the window sends for their effect: the server's refusal is said; the window
// reloads what the server stored either way.
void TfrmPR_Ordem_Separacao_Item::Enviar_e_Mostrar_Recusa(QString (*Enviar)(const QString &), const QDomDocument &Comando)
{
    // Enviar chooses the service that receives the command. Callers that must stop on a refusal,
    // such as the deletion of lengths, use Executar_Comando directly, since nothing is returned
    // here.
    const Resposta_Comando resposta = Executar_Comando(Enviar, Comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

// Makes the window available under its class name as text, the same kind of name this window uses
// to open the reservation window, so callers need not include its header.
void registerWindows_UfrmPR_Ordem_Separacao_Item()
{
    vx::registerWindow<TfrmPR_Ordem_Separacao_Item>(QStringLiteral("TfrmPR_Ordem_Separacao_Item"));
}
