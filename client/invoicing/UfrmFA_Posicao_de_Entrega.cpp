/*
 * Lists the pending deliveries of sales orders, with totals, and leads from a row to its detail,
 * order, reservation and customer windows, to an e-mail and to a printed report. The first showing
 * decides the select: the one of a customer given by the opener, or the one the filter window
 * returns. Sentenca_SQL_Atual holds that select, and Reabrir runs it and adds up the totals again.
 * The totals and the mail both walk the list's own cursor and leave it on the first row, whereas
 * the reports work on a cloned cursor.
 */
#include "client/invoicing/UfrmFA_Posicao_de_Entrega.h"

#include "client/invoicing/UfrmFA_Posicao_de_Entrega_Detalhe.h"
#include "client/invoicing/UfrmFA_Procura_Posicao_de_Entrega.h"
#include "client/invoicing/UrptFA_Posicao_de_Entrega.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/EMail.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace posicao_entrega {

// Behaviour 38 changes reservations; 44 prints the position.
constexpr int kReservas = 38;
constexpr int kImpressao = 44;

QString Texto(const vx::ClientDataSet &ds, const char *Campo)
{
    return ds.fieldByName(QLatin1String(Campo))->asString();
}

vx::Decimal Decimal(const vx::ClientDataSet &ds, const char *Campo)
{
    return ds.fieldByName(QLatin1String(Campo))->asDecimal();
}

// Data in the mail's HTML is escaped; the literal fragments are the mail's own markup.
QString Html(const QString &Valor)
{
    return Valor.toHtmlEscaped();
}

// A cell of an optional column: "&nbsp;" when the value is null.
QString Celula_Opcional(const vx::Field *Campo, const QString &Abertura, const QString &Valor)
{
    // The null test looks at the field, not at Valor, which the caller has already formatted. A
    // null cell also loses the width and alignment carried by Abertura.
    if (Campo->isNull())
        return QStringLiteral("<td>&nbsp;</td>");
    return Abertura + Html(Valor) + QStringLiteral("</td>");
}

// Opens the mail's main table as well as the tables of lots; its class is the one defined in the
// style block that Montar_Corpo_EMail writes in the head.
const QString kTabela = QStringLiteral("<table class=\"conteudobase\" border=1 width=800> ");

} // namespace posicao_entrega

// Picks the one status text of a delivery, the first match winning. With closing order 512 the
// result is "OP: 512 - Em Fechamento", whatever the other values are. Without it, a resource text
// "77 / A" gives "OP: 77 / A"; without either, separation order 31 gives "OS: 31". The plain
// status is returned only when none of the three is present, and a resource made of spaces counts
// as absent.
QString Situacao_e_Recurso_Posicao_de_Entrega(qint64 Fechamento, const QString &Recurso, qint64 Separacao, const QString &Situacao)
{
    if (Fechamento > 0)
        return QStringLiteral("OP: %1 - Em Fechamento").arg(Fechamento);
    if (!Recurso.trimmed().isEmpty())
        return QStringLiteral("OP: ") + Recurso;
    if (Separacao > 0)
        return QStringLiteral("OS: %1").arg(Separacao);
    return Situacao;
}

// Adds the status as a calculated field, so that the grid and the mail read it like a column of
// the query. Every select opened on this dataset has to bring the four columns used in the
// calculation.
static void Declarar_Situacao_e_Recurso(vx::ClientDataSet &ds)
{
    vx::Field *f = ds.addCalculatedField(QStringLiteral("Situacao_e_Recurso"), vx::FieldType::String, 150);
    f->setDisplayLabel(QStringLiteral("Situação"));
    ds.onCalcFields = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Situacao_e_Recurso"))
            ->setAsString(Situacao_e_Recurso_Posicao_de_Entrega(d.fieldByName(QStringLiteral("ID_Ordem_Producao_Em_Fechamento"))->asInteger(),
                                                                d.fieldByName(QStringLiteral("ID_Ordem_Producao_e_Recurso"))->asString(),
                                                                d.fieldByName(QStringLiteral("ID_Ordem_Separacao"))->asInteger(),
                                                                d.fieldByName(QStringLiteral("Situacao_PV_Item_Entrega"))->asString()));
    };
}

TfrmFA_Posicao_de_Entrega::TfrmFA_Posicao_de_Entrega(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace posicao_entrega;
    setObjectName(QStringLiteral("frmFA_Posicao_de_Entrega"));
    setWindowTitle(QStringLiteral("Posição de Entrega de Pedidos de Venda"));
    resize(1260, 640);
    // The dataset is tied to the base window without adding any field to the form, whose page is
    // hidden further down.
    Formulario(cdsVD_Pedido_Item_Entrega);
    cdsVD_Pedido_Item_Entrega.setColumnLabels({{"ID_Pedido_Venda", "Pedido de Venda"}, {"ID_Pedido_Venda_Item", "Item do Pedido"}});
    Declarar_Situacao_e_Recurso(cdsVD_Pedido_Item_Entrega);

    // A list only: nothing is inserted or changed here.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar})
        b->setVisible(false);
    // The unchecked cast relies on the base window laying its toolbar out with a QHBoxLayout; a
    // different layout there would need a change here.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnDetalhes_Comprimento = bar.button(QStringLiteral("btnDetalhes_Comprimento"), QStringLiteral("comprimento"),
                                         QStringLiteral("Detalhes do Comprimento"), [this] { btnDetalhes_ComprimentoClick(); });
    btnPedido_Venda = bar.button(QStringLiteral("btnPedido_Venda"), QStringLiteral("pedido_venda"), QStringLiteral("Pedido de Venda"),
                                 [this] { btnPedido_VendaClick(); });
    btnReservas = bar.button(QStringLiteral("btnReservas"), QStringLiteral("reservas"), QStringLiteral("Reservas"),
                             [this] { btnReservasClick(); });
    btnTerceiro_Entrega = bar.button(QStringLiteral("btnTerceiro_Entrega"), QStringLiteral("terceiro_entrega"),
                                     QStringLiteral("Terceiro para Entrega"), [this] { btnTerceiro_EntregaClick(); });
    btnEnvio_Email = bar.button(QStringLiteral("btnEnvio_Email"), QStringLiteral("enviar"), QStringLiteral("Enviar por e-mail"),
                                [this] { btnEnvio_EmailClick(); });
    // Stays hidden until the list is limited to one customer, since the mail goes to a single
    // address. FormShow and Filtrar are what show it.
    btnEnvio_Email->setVisible(false);

    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    tbsFormulario->setProperty("Tag", 1);
    tbsTabela->setProperty("Tag", 1);
    pcPadrao->setCurrentWidget(tbsTabela);

    DBGPadrao->setReadOnly(true);
    // Each entry holds the field name, the title and the display format. Situacao_e_Recurso is the
    // calculated field declared above; the others have to come from the select.
    const char *const colunas[][3] = {
        {"Nome_Fantasia", "Cliente", ""},
        {"PV_Numero_Item", "Pedido/Item", ""},
        {"Data_Entrega_Item_PV", "Entrega", "dd/mm/yyyy"},
        {"Data_para_Entrega", "Dt. p/ Entrega", "dd/mm/yyyy"},
        {"Descricao_Material_PV", "Descrição do Material", ""},
        {"Qtde_Pendente_Entrega", "Qtde. Pend.", "0.000"},
        {"Quantidade_Pronta", "Qtde. Pronta", "0.000"},
        {"Qtde_Pecas_Item_PV", "Peças Pend.", ""},
        {"Situacao_e_Recurso", "Situação", ""},
        {"Pedido_Compra_Cliente", "Pedido Compra Cliente", ""},
        {"Codigo_Material_no_Cliente", "Cód. Mat. Cliente", ""},
        {"Descricao_Tipo_Distribuicao", "Tipo de Distribuição", ""},
        {"Descricao_Resu_Cond_Pagto", "Cond. Pagamento", ""},
        {"Nome_Razao_Representante", "Representante", ""},
    };
    std::vector<vx::DBGridColumn> grade;
    for (const auto &c : colunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c[0]);
        // The titles carry accents and are decoded as UTF-8, while field names and formats are
        // plain ASCII, for which Latin-1 is enough.
        coluna.title = QString::fromUtf8(c[1]);
        coluna.displayFormat = QString::fromLatin1(c[2]);
        coluna.readOnly = true;
        grade.push_back(coluna);
    }
    DBGPadrao->setColumns(std::move(grade));

    // The totals under the list and the choice of print.
    auto *rodape = vx::named(new QWidget, QStringLiteral("pnlTotais"));
    auto *linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(0, 0, 0, 0);
    // Builds one read-only total with its label and returns the box, so that the caller can keep
    // the pointer. The width is measured from a sample number in the current font plus 12 pixels,
    // so it follows the font size. The layout gives both widgets to the footer as their parent.
    const auto total = [&](const QString &rotulo, const QString &nome) {
        auto *edit = vx::named(new QLineEdit, nome);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,000")) + 12);
        auto *label = new QLabel(rotulo);
        label->setBuddy(edit);
        linha->addWidget(label);
        linha->addWidget(edit);
        return edit;
    };
    edtTotal_Pendente = total(QStringLiteral("Total Pendente"), QStringLiteral("edtTotal_Pendente"));
    edtTotal_Pronto = total(QStringLiteral("Total Pronto"), QStringLiteral("edtTotal_Pronto"));
    edtPecas_Pendentes = total(QStringLiteral("Peças Pendentes"), QStringLiteral("edtPecas_Pendentes"));
    edtTotal_Em_Processo = total(QStringLiteral("Total Em Processo"), QStringLiteral("edtTotal_Em_Processo"));
    linha->addStretch();
    chkImprimir_Detalhado =
        vx::named(new QCheckBox(QStringLiteral("Imprimir Posição de Entrega Detalhada")), QStringLiteral("chkImprimir_Detalhado"));
    chkImprimir_Detalhado->setChecked(true);
    linha->addWidget(chkImprimir_Detalhado);
    // Adding the footer to the page's layout also makes the page its owner.
    tbsTabela->layout()->addWidget(rodape);

    // An open on everything grows with the years: the grid shows the first rows, the rest follow.
    Tabela_Padrao().setPacketRecords(vx::kPacketRecords);
    // The select is put together from the filter window's own pieces, so the list starts with the
    // same columns and order that a filter later returns.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega"),
                   TfrmFA_Procura_Posicao_de_Entrega::Retornar_Sentenca_SQL_Inicial()
                       + TfrmFA_Procura_Posicao_de_Entrega::Ordem_Padrao());
}

void TfrmFA_Posicao_de_Entrega::FormCreate()
{
    // Nothing is listed before the filter (or the customer given) says what.
}

void TfrmFA_Posicao_de_Entrega::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The base handler runs at every showing, the rest only at the first: showing the window again
    // neither asks for the filter nor replaces the list.
    if (mostrada_)
        return;
    mostrada_ = true;
    // The opener leaves the customer in a property of this name, which has to be taken into the
    // member before the test below.
    vx::takeProperty(this, "ID_Cliente_Pre_Selecionado", ID_Cliente_Pre_Selecionado);
    // Asked once and kept. The button's visibility then also governs Ctrl+P, which checks the
    // button rather than the behaviour.
    Comportamento_Impressao_da_Posicao_de_Entrega = frmMain->Verificar_Comportamento_Entidade(posicao_entrega::kImpressao, false);
    btnImprimir->setVisible(Comportamento_Impressao_da_Posicao_de_Entrega);
    pcPadrao->setCurrentWidget(tbsTabela);
    // A customer given by the opener replaces the filter window. The condition is appended to the
    // starting select, which therefore has to end inside its where clause, and the order must come
    // last. Customer 25 adds " and D.ID_Terceiro = 25".
    if (ID_Cliente_Pre_Selecionado > 0) {
        Sentenca_SQL_Padrao = TfrmFA_Procura_Posicao_de_Entrega::Retornar_Sentenca_SQL_Inicial()
                              + QStringLiteral(" and D.ID_Terceiro = %1").arg(vx::sqlNumber(ID_Cliente_Pre_Selecionado))
                              + TfrmFA_Procura_Posicao_de_Entrega::Ordem_Padrao();
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        btnEnvio_Email->setVisible(true);
        Reabrir();
        return;
    }
    if (!Filtrar(true)) {
        // Closed without filtering: an empty list with its columns.
        Reabrir_Tabela(cdsVD_Pedido_Item_Entrega,
                       TfrmFA_Procura_Posicao_de_Entrega::Retornar_Sentenca_SQL_Inicial() + QStringLiteral(" and 1 = 0"));
        // This path does not go through Reabrir, so the totals are brought in line with the empty
        // list here.
        Totalizar_Posicao_de_Entrega();
    }
}

// Shows the filter window and applies its select. Returns false when the window gives none back,
// and then the list, both stored selects and the mail button stay as they were.
bool TfrmFA_Posicao_de_Entrega::Filtrar(bool Primeira_Vez)
{
    TfrmFA_Procura_Posicao_de_Entrega procura(this);
    vx::showModal(procura);
    // The answer is read from the window object after it closes, which works because it is a local
    // that lives until the end of this method.
    if (procura.Sentenca_SQL_de_Retorno.isEmpty())
        return false;
    // Only the filter of the first showing sets the default select; later ones change just the
    // current select.
    if (Primeira_Vez)
        Sentenca_SQL_Padrao = procura.Sentenca_SQL_de_Retorno;
    Sentenca_SQL_Atual = procura.Sentenca_SQL_de_Retorno;
    // A filter without a customer may mix several in the list, so the mail is offered only when
    // one was chosen.
    btnEnvio_Email->setVisible(procura.ID_Terceiro > 0);
    Reabrir();
    return true;
}

void TfrmFA_Posicao_de_Entrega::Reabrir()
{
    // The wait message lives as long as this object, so it covers both the query and the adding
    // up.
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega, Sentenca_SQL_Atual);
    Totalizar_Posicao_de_Entrega();
}

bool TfrmFA_Posicao_de_Entrega::Tem_Linha() const
{
    return cdsVD_Pedido_Item_Entrega.active() && !cdsVD_Pedido_Item_Entrega.isEmpty();
}

// Adds up the four quantities over the rows of the list: pending amounts of 1.500 and 2.250 show
// as 3.750. The walk uses the list's own cursor, so it always ends on the first row and the user's
// position is lost. A closed dataset adds nothing, but the boxes are still written.
void TfrmFA_Posicao_de_Entrega::Totalizar_Posicao_de_Entrega()
{
    using posicao_entrega::Decimal;
    vx::Decimal pendente, pronto, pecas, processo;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (ds.active()) {
        // Without this the grid would follow the cursor through every row of the walk.
        ds.disableControls();
        for (ds.first(); !ds.eof(); ds.next()) {
            pendente += Decimal(ds, "Qtde_Pendente_Entrega");
            pecas += Decimal(ds, "Qtde_Pecas_Item_PV");
            pronto += Decimal(ds, "Quantidade_Pronta");
            processo += Decimal(ds, "Quantidade_em_Processo");
        }
        ds.first();
        ds.enableControls();
    }
    const QString formato = QStringLiteral(",0.000");
    edtTotal_Pendente->setText(vx::formatFloat(formato, pendente));
    edtTotal_Pronto->setText(vx::formatFloat(formato, pronto));
    edtPecas_Pendentes->setText(vx::formatFloat(formato, pecas));
    edtTotal_Em_Processo->setText(vx::formatFloat(formato, processo));
}

void TfrmFA_Posicao_de_Entrega::btnFiltrarClick()
{
    // The result can be ignored: a filter closed without a select leaves the list untouched.
    Filtrar(false);
}

void TfrmFA_Posicao_de_Entrega::FormKeyDown(QKeyEvent &Key)
{
    // Qt sets the keypad flag for keys of the numeric pad. Dropping it lets the exact comparisons
    // below still match, so Ctrl with the flag counts as plain Ctrl.
    const auto modificadores = Key.modifiers() & ~Qt::KeypadModifier;
    if (modificadores == Qt::ControlModifier && Key.key() == Qt::Key_P) {
        Key.accept();
        // A print button hidden for lack of the behaviour disables the shortcut as well. The key
        // has been accepted by then, so it ends here in either case.
        if (btnImprimir->isVisibleTo(this) && btnImprimir->isEnabled())
            btnImprimirClick();
        return;
    }
    if (modificadores == Qt::NoModifier && Key.key() == Qt::Key_Escape) {
        Key.accept();
        close();
        return;
    }
    // The hidden buttons' shortcuts do nothing on a list.
    if (modificadores == Qt::ControlModifier
        && (Key.key() == Qt::Key_I || Key.key() == Qt::Key_D || Key.key() == Qt::Key_A || Key.key() == Qt::Key_S)) {
        // Accepted without action, so that the base window's handler never sees these four keys.
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

// ---- The delivery's windows ----

namespace posicao_entrega {

// Opens a detail window of type W on the current delivery and waits until it is closed. It reads
// the current row without checking that there is one, so the callers test Tem_Linha first.
template <class W>
void Abrir_Detalhe(TfrmFA_Posicao_de_Entrega &Janela)
{
    W detalhe(&Janela);
    const vx::ClientDataSet &ds = Janela.cdsVD_Pedido_Item_Entrega;
    // asInteger gives a 64-bit value; the cast makes the property hold an int.
    detalhe.setProperty("ID_Pedido_Venda", int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()));
    detalhe.setProperty("ID_Pedido_Venda_Item", int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()));
    // Order and item are not enough here: the delivery date is the third part of what identifies a
    // delivery, and the mail's lot query uses the same three values.
    detalhe.setProperty("Data_Entrega_Item_PV", ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime());
    vx::showModal(detalhe);
    Janela.pcPadrao->setCurrentWidget(Janela.tbsTabela);
}

} // namespace posicao_entrega

void TfrmFA_Posicao_de_Entrega::DBGPadraoDblClick()
{
    if (Tem_Linha())
        posicao_entrega::Abrir_Detalhe<TfrmFA_Posicao_de_Entrega_Detalhe>(*this);
}

void TfrmFA_Posicao_de_Entrega::btnDetalhes_ComprimentoClick()
{
    if (Tem_Linha())
        posicao_entrega::Abrir_Detalhe<TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento>(*this);
}

void TfrmFA_Posicao_de_Entrega::btnPedido_VendaClick()
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // An empty list gives 0, so one test and one message cover both a missing row and a row
    // without an order number.
    const int pedido = Tem_Linha() ? int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()) : 0;
    if (pedido < 1) {
        vx::information(QStringLiteral("Selecione um item para visualizar o PV/Item!"));
        return;
    }
    const int item = int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
    // The callback captures the local ids by reference, so it may only run while open is still on
    // the stack.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", pedido);
        w.setProperty("ID_Pedido_Venda_Item", item);
    });
}

void TfrmFA_Posicao_de_Entrega::btnReservasClick()
{
    if (!Tem_Linha())
        return;
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // Lacking the behaviour does not stop the window from opening; it only sets its ReadOnly
    // property to true.
    const bool pode = frmMain->Verificar_Comportamento_Entidade(posicao_entrega::kReservas, false);
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), this, [&](QWidget &w) {
        w.setProperty("ReadOnly", !pode);
        w.setProperty("ID_Pedido_Venda_Reserva_Grid", int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()));
        w.setProperty("ID_Pedido_Venda_Item_Reserva_Grid", int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()));
        w.setProperty("Data_Entrega_Item_PV", ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime());
    });
}

void TfrmFA_Posicao_de_Entrega::btnTerceiro_EntregaClick()
{
    if (!Tem_Linha())
        return;
    // The delivery party is a different column from the customer's ID_Terceiro and may be empty.
    const qint64 terceiro = cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Terceiro_Entrega"))->asInteger();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &w) {
        // With a party the window receives a select for that record: party 25 in company 1 gives
        // "Where ID_Terceiro = 25 and ID_Empresa = 1". Without one the window still opens, but no
        // select is passed to it.
        if (terceiro > 0)
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select * From PG_Terceiro Where ID_Terceiro = %1 and ID_Empresa = %2")
                                                    .arg(vx::sqlNumber(terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    });
}

// ---- E-mail ----

void TfrmFA_Posicao_de_Entrega::Abrir_Detalhe_Posicao_de_Entrega()
{
    // Loads the lots of the list's current row, identified by order, item and delivery date within
    // the company in use.
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // The same dataset serves every row of the mail, so the lots of the previous row are closed
    // before the next ones are opened.
    cdsDetalhe_Posicao_Entrega.close();
    Abrir_Tabela(cdsDetalhe_Posicao_Entrega, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"),
                   Montar_SQL_Posicao_de_Entrega(frmMain->Empresa_Atual, int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()),
                                                 int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()),
                                                 ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime().date()));
}

// Writes the whole list as one HTML page: a table row for each delivery, followed by its lots if
// it has any, and a total at the end. It moves the list's cursor, so whatever depends on the row
// the user chose must be read before the call.
QString TfrmFA_Posicao_de_Entrega::Montar_Corpo_EMail()
{
    using namespace posicao_entrega;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    vx::ClientDataSet &pos = cdsDetalhe_Posicao_Entrega;
    const QString CR = QStringLiteral("\r");
    QString s = QStringLiteral("<html><head>")
                + QStringLiteral("<STYLE type=text/css><!--.conteudobase {font:10px Verdana,Arial,Helvetica,sans-serif; color: #333333; "
                                 "text-decoration: none}.conteudobco {font:9px Verdana,Arial,Helvetica,sans-serif; color: #FFFFFF}}--></STYLE>")
                + QStringLiteral("</head>") + QStringLiteral("<body>");
    s += QStringLiteral("<br/><b><center>") + Html(frmMain->Nome_Empresa_Atual) + QStringLiteral("</center></b>");
    s += QStringLiteral("<br/><b><center>Posição de Entrega de Pedido(s) para: ") + Html(Texto(ds, "Nome_Fantasia"))
         + QStringLiteral("</center></b>") + QStringLiteral("<br/><br/>");
    s += kTabela;
    s += QStringLiteral("<tr>") + CR;
    s += QStringLiteral("<td align=\"center\" width=60><b>Pedido / Item</b></td>");
    s += QStringLiteral("<td align=\"center\" width=60><b>Entrega</b></td>");
    s += QStringLiteral("<td align=\"center\" width=350><b>Material</b></td>");
    s += QStringLiteral("<td align=\"center\" width=30><b>Qtd. Pend.</b></td>");
    s += QStringLiteral("<td align=\"center\" width=30><b>Qtd. Pçs</b></td>");
    s += QStringLiteral("<td align=\"center\" width=30><b>Ped. Clie.</b></td>");
    s += QStringLiteral("<td align=\"center\" width=60><b>Cód. Mat. Clie.</b></td>");
    s += QStringLiteral("<td align=\"center\" width=60><b>Pr. Unit.</b></td>");
    s += QStringLiteral("<td align=\"center\" width=40><b>Situação</b></td>");
    s += QStringLiteral("</tr>") + CR;

    vx::Decimal total;
    // The grid stays still while the loop visits each row and runs a query for it.
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        s += QStringLiteral("<tr>") + CR;
        s += QStringLiteral("<td align=\"center\" width=60>") + Html(Texto(ds, "PV_Numero_Item")) + QStringLiteral("</td>");
        s += QStringLiteral("<td align=\"center\" width=60>")
             + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime())
             + QStringLiteral("</td>");
        s += QStringLiteral("<td align=\"left\"   width=350>") + Html(Texto(ds, "Descricao_Material_PV")) + QStringLiteral("</td>");
        s += QStringLiteral("<td align=\"right\"  width=30>")
             + vx::formatFloat(QStringLiteral("#####0.000"), Decimal(ds, "Qtde_Pendente_Entrega")) + QStringLiteral("</td>");
        s += QStringLiteral("<td align=\"left\"   width=30>") + Html(Texto(ds, "Qtde_Pecas_Item_PV")) + QStringLiteral("</td>");
        s += Celula_Opcional(ds.fieldByName(QStringLiteral("Pedido_Compra_Cliente")), QStringLiteral("<td align=\"left\" width=30>"),
                             Texto(ds, "Pedido_Compra_Cliente"));
        s += Celula_Opcional(ds.fieldByName(QStringLiteral("Codigo_Material_no_Cliente")), QStringLiteral("<td align=\"left\" width=60>"),
                             Texto(ds, "Codigo_Material_no_Cliente"));
        // The price is formatted even when null, as the argument is evaluated before the call;
        // Celula_Opcional then discards the text.
        const vx::Field *preco = ds.fieldByName(QStringLiteral("Valor_Unitario_Item_PV"));
        s += Celula_Opcional(preco, QStringLiteral("<td align=\"right\" width=60>"),
                             vx::formatFloat(QStringLiteral("#,###,##0.00000"), preco->asDecimal()));
        s += QStringLiteral("<td align=\"center\" width=40>") + Html(Texto(ds, "Situacao_e_Recurso")) + QStringLiteral("</td>");
        s += QStringLiteral("</tr>") + CR;

        // One query per delivery, made while the list stands on that row, so the time to build the
        // mail grows with the number of rows.
        Abrir_Detalhe_Posicao_de_Entrega();
        // A delivery without lots counts with its pending quantity; one with lots counts with the
        // sum of the lots instead. Two deliveries of 10 pending, one without lots and one with
        // lots of 4 and 5, make 19, while the total under the list shows 20.
        if (pos.isEmpty()) {
            total += Decimal(ds, "Qtde_Pendente_Entrega");
            continue;
        }
        s += QStringLiteral("<td colspan=9 width=800>");
        for (pos.first(); !pos.eof(); pos.next()) {
            const vx::Decimal quantidade = Decimal(pos, "Quantidade");
            total += quantidade;
            s += QStringLiteral("<tr>") + kTabela + QStringLiteral("<tr>") + CR;
            s += QStringLiteral("<td align=\"left\" bgcolor=Silver>Lote: ") + Html(Texto(pos, "Numero_de_Lote")) + QStringLiteral("</td>");
            s += QStringLiteral("<td align=\"left\" bgcolor=Silver>Qtde.: ")
                 + Html(Preencher_Espacos_Esquerda(vx::formatFloat(QStringLiteral("#0.000"), quantidade), 10)) + QStringLiteral("</td>");
            s += QStringLiteral("<td align=\"left\" bgcolor=Silver>Posição: ") + Html(Texto(pos, "Posicao")) + QStringLiteral("</td>");
            // The date is optional for a lot, and without it the cell is left out altogether
            // rather than written blank.
            if (const vx::Field *data = pos.fieldByName(QStringLiteral("Data_para_Entrega")); !data->isNull())
                s += QStringLiteral("<td align=\"left\" bgcolor=Silver>Data Entrega: ") + vx::dateToStr(data->asDateTime().date())
                     + QStringLiteral("</td>");
            s += QStringLiteral("</tr> ") + CR + QStringLiteral("</table>") + kTabela;
        }
    }
    s += QStringLiteral("<tr>") + CR;
    s += QStringLiteral("<td>&nbsp;</td>") + QStringLiteral("<td>&nbsp;</td>");
    s += QStringLiteral("<td align=\"center\"><b>Total</b></td>");
    s += QStringLiteral("<td align=\"right\"><b>") + vx::formatFloat(QStringLiteral("#####0.000"), total) + QStringLiteral("</b></td>");
    s += QStringLiteral("<td>&nbsp;</td>") + QStringLiteral("<td>&nbsp;</td>") + QStringLiteral("<td>&nbsp;</td>");
    s += QStringLiteral("</tr>") + CR;
    s += QStringLiteral("</body>") + QStringLiteral("</html>");
    // The cursor goes back to the first row before the grid is switched on again, so the grid is
    // redrawn only once the walk is over.
    ds.first();
    ds.enableControls();
    return s;
}

void TfrmFA_Posicao_de_Entrega::btnEnvio_EmailClick()
{
    if (!Tem_Linha())
        return;
    // Declared outside the block so that the answer outlives the wait message, which is gone
    // before the result is shown.
    Resposta_Comando resposta;
    {
        Mensagem_Aguarde aguarde;
        // The address comes from the customer of the current row. That row can stand for the whole
        // list because the button is shown only when a single customer was given or chosen.
        const QString endereco =
            Select_Generico_Valor_Geral(QStringLiteral("Select Email From PG_Terceiro Where ID_Terceiro = %1")
                                            .arg(vx::sqlNumber(cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())))
                .trimmed();
        // The text was trimmed above, so an address made only of spaces counts as missing too, and
        // the mail body is not built.
        if (endereco.isEmpty()) {
            // The wait object is still alive at this point, so its message is taken down by hand
            // before the dialog appears.
            Esconder_Mensagem_Aguarde();
            vx::information(QStringLiteral("Impossível realizar esta operação! Cliente não possui e-mail cadastrado!"));
            return;
        }
        resposta = Enviar_EMail_Externo(endereco, QStringLiteral("Posição de Entrega de Pedidos"), Montar_Corpo_EMail(), true);
    }
    // Success is announced only when the command was accepted; otherwise the user sees the reason
    // that came back with the answer.
    if (!resposta.Aceito()) {
        vx::warning(resposta.Recusa);
        return;
    }
    vx::information(QStringLiteral("Envio concluído com sucesso!"));
}

// ---- Print ----

void TfrmFA_Posicao_de_Entrega::btnImprimirClick()
{
    if (!Tem_Linha())
        return;
    {
        Mensagem_Aguarde aguarde;
        // Printing starts from the first row, whichever one was selected; the clones below are
        // made after this move.
        cdsVD_Pedido_Item_Entrega.first();
    }
    // Both branches take the same steps with different report classes: the rows are cloned first,
    // then the heading is built, then the preview is shown. A change to one normally belongs in
    // the other too.
    if (chkImprimir_Detalhado->isChecked()) {
        TrptFA_Posicao_de_Entrega_Detalhado relatorio(this);
        // The report gets the rows already listed through a dataset of its own, so it prints what
        // the filter selected without composing another select.
        relatorio.cdsVD_Pedido.cloneCursor(cdsVD_Pedido_Item_Entrega);
        relatorio.Montar_Cabecalho_Report();
        relatorio.Visualizar();
    } else {
        TrptFA_Posicao_de_Entrega relatorio(this);
        relatorio.cdsVD_Pedido.cloneCursor(cdsVD_Pedido_Item_Entrega);
        relatorio.Montar_Cabecalho_Report();
        relatorio.Visualizar();
    }
}

// Makes the window available under its class name, the way this code itself opens the order,
// reservation and customer windows by a string.
void registerWindows_UfrmFA_Posicao_de_Entrega()
{
    vx::registerWindow<TfrmFA_Posicao_de_Entrega>(QStringLiteral("TfrmFA_Posicao_de_Entrega"));
}
