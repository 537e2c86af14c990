/*
 * Searches invoices by the criteria typed and returns either an SQL sentence or one invoice or
 * item picked in a tree. Openers give the inputs as properties, which showEvent reads; done()
 * writes the results back as properties however the dialog ends. btnFiltrarClick gathers the
 * criteria and then, depending on Procura_Com_TreeView and Exibe_Arvore_NF, closes with the
 * sentence or has Montar_Arvore fill the tree. Nos runs parallel to the tree's nodes, one entry
 * per node in the same order, and nodeChosen depends on that to find the ids of the chosen node.
 */
#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/Sentenca_Procura_Nota_Fiscal.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Third-party type the customer search starts with (customers).
const int Tipo_Terceiro_Cliente = 1;

// A key part: the number zero-filled on the left to the width; a longer number is kept whole.
QString pnfParte(int numero, int largura)
{
    // 123 with a width of 6 gives "000123".
    return Preencher_Zeros_Esquerda(QString::number(numero), largura);
}

// A whole number typed in an edit; 0 when blank or not a number.
int pnfInteiro(const QLineEdit *e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A reply value in the client's decimal form; 0 when empty.
double pnfDecimal(const QString &texto)
{
    return vx::strToDecimalDef(texto).toDouble();
}

// The quantity of an item node: six significant digits, shown with three decimals.
QString pnfQuantidade(double v)
{
    if (v != 0) {
        // The scale moves the sixth significant digit to the units before rounding. For 1234.5678
        // the exponent is 3, the scale 100, and 123456.78 rounds to 123457, giving 1234.57, shown
        // with decimals 570. Zero is kept out because it has no logarithm.
        const double escala = std::pow(10.0, 5 - int(std::floor(std::log10(std::fabs(v)))));
        v = std::round(v * escala) / escala;
    }
    return vx::formatFloat(QStringLiteral("#,##0.000"), v);
}

} // namespace

TfrmFA_Procura_Nota_Fiscal::TfrmFA_Procura_Nota_Fiscal(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeNF"))
{
    setObjectName(QStringLiteral("frmFA_Procura_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Procura de Notas Fiscais"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFillMode(FillMode::Manual);
    TreeNF = tree();
    // Read once per window; btnFiltrarClick uses it to add a second company to the filter
    // sentence.
    Comportamento_76 = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Tipos_de_PV_Nao_Disponiveis, false);

    // The criteria go above the tree the base laid out.
    auto *criterios = new QWidget;
    // The cast holds only while the base lays itself out with a QVBoxLayout; with another layout
    // class this call would be undefined behaviour.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, criterios);
    vx::FormBuilder form(criterios);
    auto l1 = form.row();
    edtCliente = l1.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    edtCliente->setMinimumWidth(edtCliente->fontMetrics().averageCharWidth() * 50);
    btnProcura_Cliente = l1.button(QStringLiteral("btnProcura_Cliente"), QStringLiteral("..."), [this] { btnProcura_ClienteClick(); });
    btnProcura_Cliente->setAccessibleName(QStringLiteral("Procurar Cliente"));
    btnProcura_Cliente->setMaximumWidth(30);
    l1.stretch();
    auto datas = form.group(QStringLiteral("grpboxData_Emissao"), QStringLiteral("Data Emissão"));
    auto d1 = datas.row();
    dtpData_Inicial = d1.field(QStringLiteral("De"), QStringLiteral("dtpData_Inicial"), new vx::DBDateEdit);
    dtpData_Final = d1.field(QStringLiteral("Até"), QStringLiteral("dtpData_Final"), new vx::DBDateEdit);
    d1.stretch();
    auto l2 = form.row();
    edtSerie = l2.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(1);
    edtSerie->setMaximumWidth(30);
    edtNumero_NF = l2.field<QLineEdit>(QStringLiteral("Número NF"), QStringLiteral("edtNumero_NF"));
    dblkpStatus_Faturamento = l2.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Faturamento"), new vx::DBLookupComboBox);
    l2.stretch();
    auto l3 = form.row();
    edtCodigo_Material_Cliente = l3.field<QLineEdit>(QStringLiteral("Cód. Material Cliente"), QStringLiteral("edtCodigo_Material_Cliente"));
    edtPedido_Compra_Cliente = l3.field<QLineEdit>(QStringLiteral("Pedido Compra Cliente"), QStringLiteral("edtPedido_Compra_Cliente"));
    l3.stretch();
    auto l4 = form.row();
    edtPedido_Venda = l4.field<QLineEdit>(QStringLiteral("Pedido Venda"), QStringLiteral("edtPedido_Venda"));
    edtCarregamento = l4.field<QLineEdit>(QStringLiteral("Carregamento"), QStringLiteral("edtCarregamento"));
    chkNF_Entrada = l4.add<QCheckBox>(QStringLiteral("chkNF_Entrada"), nullptr, QStringLiteral("NF de Entrada"));
    chkNF_Entrada->setText(QStringLiteral("NF de Entrada"));
    l4.stretch();
    auto l5 = form.row();
    lblTipo_Entrada_Saida = l5.label(QStringLiteral("lblTipo_Entrada_Saida"), QStringLiteral("Tipo Saída"));
    dblkpEntrada_Saida = l5.add(QStringLiteral("dblkpEntrada_Saida"), new vx::DBLookupComboBox, QStringLiteral("Tipo"));
    btnFiltrar = l5.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    l5.stretch();

    // Nine digits at most keep the number within an int, so pnfInteiro cannot overflow on what is
    // typed. Blank is acceptable too, which leaves each criterion optional.
    const auto numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), this);
    for (QLineEdit *e : {edtNumero_NF, edtPedido_Venda, edtCarregamento}) {
        e->setValidator(numeros);
        e->setMaximumWidth(e->fontMetrics().averageCharWidth() * 12);
    }
    for (QLineEdit *e : {edtCodigo_Material_Cliente, edtPedido_Compra_Cliente}) {
        e->setMaxLength(30);
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 24);
    }
    edtSerie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]?")), this));
    // textEdited is emitted for the user's typing and not for setText, so putting the capital back
    // does not call this again.
    connect(edtSerie, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            edtSerie->setText(t.toUpper());
    });
    connect(edtSerie, &QLineEdit::editingFinished, this, [this] { edtSerieExit(); });
    connect(edtCarregamento, &QLineEdit::editingFinished, this, [this] { edtSerieExit(); });
    // clicked answers to the user only. The setChecked in showEvent does not trigger it, which is
    // why showEvent loads the types itself.
    connect(chkNF_Entrada, &QCheckBox::clicked, this, [this] { chkNF_EntradaClick(); });
    // The two lists are only bound here; their datasets are opened in showEvent, once the opener's
    // inputs are known.
    dblkpStatus_Faturamento->setListSource(&cdsFA_Status_Faturamento);
    dblkpStatus_Faturamento->setLookupField(QStringLiteral("ID_Status_Faturamento"));
    dblkpStatus_Faturamento->setLookupDisplay(QStringLiteral("Descricao_Status_Faturamento"));
    dblkpEntrada_Saida->setListSource(&cdsPG_Entrada_Saida);
    dblkpEntrada_Saida->setLookupField(QStringLiteral("ID_Entrada_Saida"));
    dblkpEntrada_Saida->setLookupDisplay(QStringLiteral("Descricao_Entrada_Saida"));
    TreeNF->setMinimumSize(760, 300);
}

void TfrmFA_Procura_Nota_Fiscal::showEvent(QShowEvent *event)
{
    // The window can be minimized, and restoring it sends a spontaneous show event. Running the
    // block again would drop the chosen type and reread the lists.
    if (!event->spontaneous()) {
        // Openers through the registry give the inputs as properties.
        const auto ler = [this](const char *nome, auto &campo) {
            // The value is converted to the type of the field it fills. A property the opener did
            // not set is invalid and leaves the field with the value it had.
            const QVariant v = vx::takeProperty(this, nome);
            if (v.isValid())
                campo = v.value<std::remove_reference_t<decltype(campo)>>();
        };
        ler("Procura_Com_TreeView", Procura_Com_TreeView);
        ler("Exibe_Arvore_NF", Exibe_Arvore_NF);
        ler("Seleciona_Capa", Seleciona_Capa);
        ler("ID_Empresa_NF_Transferencia_Ativo", ID_Empresa_NF_Transferencia_Ativo);
        ler("ID_Terceiro_NF_Transferencia_Ativo", ID_Terceiro_NF_Transferencia_Ativo);
        ler("Nao_Permitir_Filtro_de_NF_de_Entrada", Nao_Permitir_Filtro_de_NF_de_Entrada);
        ler("ID_Entrada_Saida_Selecionados", ID_Entrada_Saida_Selecionados);
        if (const QVariant v = vx::takeProperty(this, "Terceiro"); v.isValid()) {
            // Zero is accepted and means no customer; the name is looked up only for a positive
            // id.
            Terceiro = v.toInt();
            if (Terceiro > 0)
                Carregar_Nome_do_Cliente();
        }
        if (const QVariant v = vx::takeProperty(this, "Exibir_Procura_Cliente"); v.isValid())
            btnProcura_Cliente->setVisible(v.toBool());

        // A window shown again must not report the choice of the time before if it is closed
        // without one.
        Item_Selecionado = false;
        TreeNF->setVisible(Procura_Com_TreeView);
        // With the tree hidden only the criteria remain, so the height shrinks to fit them.
        if (!Procura_Com_TreeView)
            resize(width(), 240);
        vx::guarded([this] {
            Abrir_Tabela(cdsFA_Status_Faturamento, QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Nofa_Fiscal"),
                         QStringLiteral("Select *  From FA_Status_Faturamento "));
            // Must come before Carregar_Tipos, which reads the check box to decide between entry
            // and exit types.
            if (Nao_Permitir_Filtro_de_NF_de_Entrada) {
                chkNF_Entrada->setChecked(false);
                chkNF_Entrada->setEnabled(false);
            }
            Carregar_Tipos();
        });
    }
    TreePicker::showEvent(event);
}

// accept() and reject() both end here, so the results are published on every way out, cancelling
// included; Item_Selecionado tells whether a node was chosen. The base's done comes last so that
// the properties are already in place when the dialog reports its end.
void TfrmFA_Procura_Nota_Fiscal::done(int result)
{
    setProperty("Terceiro", Terceiro);
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("Item_Selecionado", Item_Selecionado);
    setProperty("Identificador", Identificador);
    setProperty("ID_Serie_Selecionada", ID_Serie_Selecionada);
    setProperty("ID_Nota_Fiscal_Selecionada", ID_Nota_Fiscal_Selecionada);
    setProperty("ID_Nota_Fiscal_Item_Selecionado", ID_Nota_Fiscal_Item_Selecionado);
    setProperty("ID_Empresa_Selecionada", ID_Empresa_Selecionada);
    TreePicker::done(result);
}

void TfrmFA_Procura_Nota_Fiscal::Carregar_Nome_do_Cliente()
{
    // The customer is looked up within the current company, by company and id together.
    edtCliente->setText(Select_Generico_Valor_SCO(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Empresa = ")
                                                  + vx::sqlNumber(frmMain->Empresa_Atual)
                                                  + QStringLiteral("   and ID_Terceiro = ") + vx::sqlNumber(Terceiro))
                            .trimmed());
}

// Fills the type list with the available types of the current company, "E" for entries or "S" for
// exits according to the check box. The opener's list of ids narrows it further; a list that
// sqlNumberList does not accept, or an empty one, adds no condition.
void TfrmFA_Procura_Nota_Fiscal::Carregar_Tipos()
{
    QString sentenca = QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida  From PG_Entrada_Saida  Where ID_Empresa = ")
                       + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and Entrada_Saida_Disponivel = 'S'");
    sentenca += QStringLiteral("   and Tipo_Entrada_Saida = ") + vx::sqlText(chkNF_Entrada->isChecked() ? QStringLiteral("E") : QStringLiteral("S"));
    // Only whole numbers may stand in the caller's list.
    if (const std::optional<QString> lista = vx::sqlNumberList(ID_Entrada_Saida_Selecionados); lista && !lista->isEmpty())
        sentenca += QStringLiteral("   and ID_Entrada_Saida in (") + *lista + QStringLiteral(")");
    sentenca += QStringLiteral(" Order By Descricao_Entrada_Saida");
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"), sentenca);
    // The list has just changed, so a type chosen before may no longer be in it. Clearing the key
    // also keeps it from counting as a criterion in Algum_Criterio.
    dblkpEntrada_Saida->setKeyValue(vx::Value());
}

// Changes the label and reloads the list together, so the types offered match the kind of invoice
// named beside them.
void TfrmFA_Procura_Nota_Fiscal::chkNF_EntradaClick()
{
    lblTipo_Entrada_Saida->setText(chkNF_Entrada->isChecked() ? QStringLiteral("Tipo Entrada") : QStringLiteral("Tipo Saída"));
    vx::guarded([this] { Carregar_Tipos(); });
}

void TfrmFA_Procura_Nota_Fiscal::edtSerieExit()
{
    // Starts from no series, so a blank field removes the criterion. The search uses this id and
    // not the letter, which makes this look-up necessary before filtering.
    ID_Serie_Digitada = 0;
    const QString letra = edtSerie->text().trimmed();
    if (letra.isEmpty())
        return;
    QString sentenca =
        QStringLiteral("Select IsNull(ID_Serie, 0) as ID_Serie  From PG_Serie  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    sentenca += QStringLiteral("   and Identificador_Serie = ") + vx::sqlText(letra);
    const QString serie = Select_Generico_Valor_Geral(sentenca);
    // An empty or non-numeric reply becomes 0 and is refused in the same way as a zero id.
    ID_Serie_Digitada = serie.trimmed().toInt();
    if (ID_Serie_Digitada <= 0) {
        ID_Serie_Digitada = 0;
        vx::information(QStringLiteral("A Série da Nota Fiscal, \"") + letra + QStringLiteral("\" está Incorreta !!!"));
        // The refused letter is removed so that the field does not show a series the search would
        // not use.
        edtSerie->clear();
        edtSerie->setFocus();
    }
}

void TfrmFA_Procura_Nota_Fiscal::btnProcura_ClienteClick()
{
    int id = 0;
    QString nome;
    // The first function hands the search its default type, the second collects the choice. Both
    // locals are read right after the call, so they must have been filled by the time it returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", Tipo_Terceiro_Cliente); },
        [&](QWidget &w) {
            id = w.property("ID_Terceiro_Selecionado").toInt();
            nome = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Leaving the search without a choice keeps the customer already set.
    if (id <= 0)
        return;
    // Id and name change together: the criteria use the id, while edtCliente only displays the
    // name.
    Terceiro = id;
    edtCliente->setText(nome.trimmed());
}

// Tells whether the user narrowed the search. The entry check box, the transfer ids and the
// opener's list of types do not count, so ticking only "NF de Entrada" is still no criterion. A
// number typed as 0 counts as blank.
bool TfrmFA_Procura_Nota_Fiscal::Algum_Criterio() const
{
    return !dtpData_Inicial->isEmpty() || !dtpData_Final->isEmpty() || Terceiro > 0 || pnfInteiro(edtNumero_NF) > 0
           || ID_Serie_Digitada > 0 || !dblkpStatus_Faturamento->isEmptyValue() || pnfInteiro(edtCarregamento) > 0
           || !edtCodigo_Material_Cliente->text().trimmed().isEmpty() || !edtPedido_Compra_Cliente->text().trimmed().isEmpty()
           || pnfInteiro(edtPedido_Venda) > 0 || !dblkpEntrada_Saida->isEmptyValue();
}

// Copies the screen into the structure the sentence builders take. Dates, status and type are
// assigned only when filled in, and otherwise stay as the structure initializes them.
Criterios_Procura_NF TfrmFA_Procura_Nota_Fiscal::Criterios() const
{
    Criterios_Procura_NF c;
    if (!dtpData_Inicial->isEmpty())
        c.Data_Inicial = dtpData_Inicial->date();
    if (!dtpData_Final->isEmpty())
        c.Data_Final = dtpData_Final->date();
    // For exits the transfer's third party takes the place of the chosen customer. With 50 given
    // for the transfer and customer 12 chosen, the search uses 50; with "NF de Entrada" ticked it
    // uses 12.
    if (ID_Terceiro_NF_Transferencia_Ativo > 0 && !chkNF_Entrada->isChecked())
        c.Terceiro = ID_Terceiro_NF_Transferencia_Ativo;
    else if (Terceiro > 0)
        c.Terceiro = Terceiro;
    c.ID_Serie = ID_Serie_Digitada;
    c.Numero = pnfInteiro(edtNumero_NF);
    if (!dblkpStatus_Faturamento->isEmptyValue())
        c.Status_Faturamento = dblkpStatus_Faturamento->keyValue().toInt();
    c.Carregamento = pnfInteiro(edtCarregamento);
    c.Codigo_Material_Cliente = edtCodigo_Material_Cliente->text();
    c.Pedido_Compra_Cliente = edtPedido_Compra_Cliente->text();
    c.Pedido_Venda = pnfInteiro(edtPedido_Venda);
    if (!dblkpEntrada_Saida->isEmptyValue())
        c.Entrada_Saida = dblkpEntrada_Saida->keyValue().toInt();
    c.Entrada_Saida_Selecionados = ID_Entrada_Saida_Selecionados;
    // Three outcomes: "N" when the opener rules entries out, "S" when the box is ticked, and
    // otherwise the field is left untouched. An unticked box alone does not set "N".
    if (Nao_Permitir_Filtro_de_NF_de_Entrada)
        c.Nota_Fiscal_de_Entrada = QStringLiteral("N");
    else if (chkNF_Entrada->isChecked())
        c.Nota_Fiscal_de_Entrada = QStringLiteral("S");
    return c;
}

void TfrmFA_Procura_Nota_Fiscal::btnFiltrarClick()
{
    // Tree and Nos are emptied together, because nodeChosen pairs them by position and a leftover
    // entry would shift every id after it.
    clearNodes();
    Nos.clear();
    Sentenca_SQL.clear();
    const bool arvore = Procura_Com_TreeView && Exibe_Arvore_NF;
    // Without criteria the tree is refused, while the other modes close with Sentenca_SQL empty
    // after telling the user that all records will be shown. The opener has to take an accepted
    // dialog with an empty sentence as no filter.
    if (!Algum_Criterio()) {
        if (arvore) {
            vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
            return;
        }
        vx::information(QStringLiteral("Nenhum critério foi indicado. Todos os registros serão exibidos."));
        accept();
        return;
    }
    vx::guarded([&] {
        const int atual = frmMain->Empresa_Atual;
        if (!Procura_Com_TreeView) {
            // The company goes in as a piece of SQL text. With current company 1 and
            // Retornar_ID_Empresa_51 returning 3, it reads "1 or A.ID_Empresa  = 3"; without the
            // behaviour it is just "1".
            const QString empresas = Comportamento_76 ? vx::sqlNumber(atual) + QStringLiteral(" or A.ID_Empresa  = ")
                                                            + vx::sqlNumber(Retornar_ID_Empresa_51(atual))
                                                      : vx::sqlNumber(atual);
            Sentenca_SQL = Sentenca_Filtro_NF(empresas, Criterios());
            accept();
            return;
        }
        // The transfer's company replaces the current one for exits only, the same condition
        // Criterios() applies to the transfer's third party.
        const int empresa = ID_Empresa_NF_Transferencia_Ativo > 0 && !chkNF_Entrada->isChecked() ? ID_Empresa_NF_Transferencia_Ativo : atual;
        Sentenca_SQL = Sentenca_Arvore_NF(empresa, Criterios());
        // With Exibe_Arvore_NF off the opener wants only the tree's sentence, so the dialog closes
        // without running it.
        if (!Exibe_Arvore_NF) {
            accept();
            return;
        }
        Montar_Arvore(Sentenca_SQL);
    });
}

// Sends the sentence in an XML command and builds one node per invoice with its items below. A
// refused command or a reply without invoices ends in a message and leaves the tree empty, as
// btnFiltrarClick has already cleared it.
void TfrmFA_Procura_Nota_Fiscal::Montar_Arvore(const QString &Sentenca)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_nf_itens"));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    if (!resposta.Aceito()) {
        vx::error(resposta.Recusa);
        return;
    }
    const QDomElement raiz = resposta.Xml.documentElement();
    if (raiz.firstChildElement(QStringLiteral("nota_fiscal")).isNull()) {
        vx::information(QStringLiteral("Não há Notas Fiscais pra esse critério de Busca!!!"));
        return;
    }
    const auto texto = [](const QDomElement &e, const char *filho) { return childText(e, QString::fromLatin1(filho)); };
    for (QDomElement nf = raiz.firstChildElement(QStringLiteral("nota_fiscal")); !nf.isNull(); nf = nf.nextSiblingElement(QStringLiteral("nota_fiscal"))) {
        TNo_NF capa;
        capa.ID_Serie = texto(nf, "id_serie").toInt();
        capa.ID_Nota_Fiscal = texto(nf, "id_nota_fiscal").toInt();
        capa.ID_Empresa = texto(nf, "id_empresa").toInt();
        QString letra;
        vx::guarded([&] {
            // The reply carries only the id of the series, so its letter is looked up for the
            // label, with one query per invoice.
            letra = Select_Generico_Valor_Geral(QStringLiteral("Select Identificador_Serie From PG_Serie Where ID_Serie = ")
                                                + vx::sqlNumber(capa.ID_Serie))
                        .trimmed();
        });
        // Invoice 123 of series 4 has the key "000123000004".
        const QString chaveCapa = pnfParte(capa.ID_Nota_Fiscal, 6) + pnfParte(capa.ID_Serie, 6);
        QTreeWidgetItem *noCapa = addNode(nullptr,
                                          QStringLiteral("NF: %1 - Série: %2 - Data Emissão.: %3 - Cliente: %4")
                                              .arg(texto(nf, "id_nota_fiscal"), letra, texto(nf, "data_emissao_nf_fat").left(10),
                                                   texto(nf, "razao_social")),
                                          chaveCapa, QStringLiteral("nota_fiscal"));
        // Each entry is pushed right after its node is added, the invoice first and then its
        // items. That is the order of the tree read from top to bottom, which absoluteIndex must
        // match.
        Nos.push_back(capa);
        for (QDomElement it = nf.firstChildElement(QStringLiteral("item")); !it.isNull(); it = it.nextSiblingElement(QStringLiteral("item"))) {
            // The item starts as a copy of its invoice, so it carries the same series, invoice and
            // company and adds only its own number and the item mark.
            TNo_NF item = capa;
            item.Item = true;
            item.ID_Nota_Fiscal_Item = texto(it, "id_nota_fiscal_item").toInt();
            // The lot is shown as its series followed by the number in six digits: "A" and 123
            // give "A000123". The unit price keeps five decimals.
            const QString rotulo = texto(it, "serie_lote_item_fat") + pnfParte(texto(it, "id_lote_item_fat").toInt(), 6) + QStringLiteral(" - ")
                                   + texto(it, "descricao_item") + QStringLiteral(" - Vl.Unit.: R$ ")
                                   + vx::formatFloat(QStringLiteral("#,##0.00000"), pnfDecimal(texto(it, "preco_unitario_item_fat")))
                                   + QStringLiteral(" - Qtde.: ") + pnfQuantidade(pnfDecimal(texto(it, "quantidade_item_fat")));
            // The item's key extends the invoice's by item and company: item 2 of company 1 under
            // the invoice above gives "000123000004000002001".
            addNode(noCapa, rotulo, chaveCapa + pnfParte(item.ID_Nota_Fiscal_Item, 6) + pnfParte(item.ID_Empresa, 3),
                    QStringLiteral("nota_fiscal_item"));
            Nos.push_back(item);
        }
    }
    TreeNF->expandAll();
}

// The node's kind decides, not its key's length: a key grows when a number does not fit.
void TfrmFA_Procura_Nota_Fiscal::nodeChosen(QTreeWidgetItem *node)
{
    // Cleared first, so a node that cannot be matched leaves no key from an earlier choice.
    Identificador.clear();
    const int indice = absoluteIndex(node);
    // A node without a matching entry in Nos is ignored rather than read out of range.
    if (indice < 0 || size_t(indice) >= Nos.size())
        return;
    const TNo_NF &no = Nos[size_t(indice)];
    Identificador = keyOf(node).toString();
    // Seleciona_Capa says which kind may be chosen: true for invoices, false for items. Equal
    // values mean the wrong kind, since an item has Item true. The window then stays open, with
    // only Identificador updated.
    if (no.Item == Seleciona_Capa)
        return;
    ID_Serie_Selecionada = no.ID_Serie;
    ID_Nota_Fiscal_Selecionada = no.ID_Nota_Fiscal;
    ID_Nota_Fiscal_Item_Selecionado = no.ID_Nota_Fiscal_Item;
    ID_Empresa_Selecionada = no.ID_Empresa;
    // Set for an invoice as well as for an item: it means that something was chosen. accept() then
    // goes through done(), which hands these fields to the opener.
    Item_Selecionado = true;
    accept();
}

void registerWindows_UfrmFA_Procura_Nota_Fiscal()
{
    // Openers find the window in the registry by this name.
    vx::registerWindow<TfrmFA_Procura_Nota_Fiscal>(QStringLiteral("TfrmFA_Procura_Nota_Fiscal"));
}
