/*
 * Keeps the delivery sheet of a customer (unloading, delivery time, certificate, notes) and lists
 * that customer's product sheets beside it. FormShow or the filter button builds a select,
 * Abrir_Ficha_Cliente opens it, and the scroll handler then refreshes the customer boxes, the
 * product list and the locked state of the fields. The member ID_Terceiro ties these together: it
 * arrives from the opener, follows the current row and feeds both the product query and new
 * sheets. Insert and edit unlock the fields after the base class has changed the dataset state; a
 * successful save or cancel goes back through the scroll handler to lock them again.
 */
#include "client/sales/UfrmVD_Ficha_Tecnica_Cliente.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVariantList>

namespace {

using FTC = vx::FieldType;

// Behaviour numbers passed to Verificar_Comportamento_Entidade; each one decides whether its
// yes/no box on the sheet may be edited at all.
constexpr int kFTC_Ordem_Corte_Terceiros = 151;
constexpr int kFTC_Lote_Fornecedor_Etiqueta = 158;

// The condition is appended as it stands, so the caller passes a complete SQL condition without
// the Where. "ID_Terceiro = 0" is the one used here to open the dataset with no customer chosen.
QString todasAsFichasFTC(const QString &condicao)
{
    return QStringLiteral("Select * From VD_Ficha_Tecnica_Cliente Where ") + condicao;
}

} // namespace

// Builds the pages, then attaches the dataset events, then opens the main dataset. The order
// matters because the scroll handler writes to the boxes, the tabs and the product dataset, which
// must all exist by then.
TfrmVD_Ficha_Tecnica_Cliente::TfrmVD_Ficha_Tecnica_Cliente(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Ficha_Tecnica_Cliente"));
    setWindowTitle(QStringLiteral("Ficha Técnica do Cliente"));
    Atalhos_Somente_Habilitados = true;

    // The two lookups of the general module, of the current company.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Both lookups are opened before the form because the combo boxes below take their lists from
    // them. The company is read once here, so the lists stay those of the company that was current
    // when the window was built.
    Abrir_Tabela(cdsPG_Tipo_Descarga, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Descarga"),
                 QStringLiteral("Select * From PG_Tipo_Descarga Where ID_Empresa = %1 Order By Descricao_Tipo_Descarga").arg(empresa));
    Abrir_Tabela(cdsPG_Horario_Entrega, QStringLiteral("Geral"), QStringLiteral("dspPG_Horario_Entrega"),
                 QStringLiteral("Select * From PG_Horario_Entrega Where ID_Empresa = %1 Order By Descricao_Horario_Entrega").arg(empresa));

    pcPadrao->setTabText(pcPadrao->indexOf(tbsFormulario), QStringLiteral("Ficha de Entrega do Cliente"));
    auto form = Formulario(cdsVD_Ficha_Tecnica_Cliente);
    // Declared without a visible control: the value is required but is filled in by the insert
    // handler, not typed by the user.
    form.field({"ID_Empresa", "Empresa", FTC::Integer, 0, vx::Required | vx::Hidden});

    auto cliente = form.row();
    dbedtID_Terceiro = cliente.edit({"ID_Terceiro", "Cód. Cliente", FTC::Integer, 0, vx::Required});
    dbedtID_Terceiro->setReadOnly(true); // the customer comes from the search beside it
    dbedtID_Terceiro->setFixedWidth(80);
    btnBuscar_Terceiro = Botao_Procura(cliente.layout(), QStringLiteral("btnBuscar_Terceiro"), QStringLiteral("Procurar Cliente"),
                                       [this] { btnBuscar_TerceiroClick(); });
    edtCliente = Texto_Somente_Leitura(cliente.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 360);
    edtNome_Fantasia = Texto_Somente_Leitura(cliente.layout(), QStringLiteral("Nome Fantasia"), QStringLiteral("edtNome_Fantasia"), 220);
    edtCNPJ_CPF = Texto_Somente_Leitura(cliente.layout(), QStringLiteral("CNPJ / CPF"), QStringLiteral("edtCNPJ_CPF"), 150);
    cliente.stretch();

    auto descarga = form.row();
    dblkpID_Tipo_Descarga = descarga.lookup({"ID_Tipo_Descarga", "Tipo de Descarga", FTC::Integer}, cdsPG_Tipo_Descarga,
                                            QStringLiteral("ID_Tipo_Descarga"), QStringLiteral("Descricao_Tipo_Descarga"));
    dblkpID_Tipo_Descarga->setMinimumWidth(220);
    dbcalcQtde_Ajudantes_Necessarios_FT = descarga.calc({"Qtde_Ajudantes_Necessarios_FT", "Ajudantes Neces.", FTC::Integer});
    dbcalcQtde_Ajudantes_Necessarios_FT->setDisplayFormat(QStringLiteral("0"));
    // The field is created apart from its control so that its precision can be set first: 18
    // digits, 3 of them decimals. The display format below shows the same three places, so 12.5
    // appears with its decimals filled up to 500.
    vx::Field *peso = form.field({"Peso_Maximo_Fardo_FT", "Peso Máx. Fardo", FTC::BCD, 18});
    peso->setPrecision(18, 3);
    dbcalcPeso_Maximo_Fardo_FT = descarga.calc(peso);
    dbcalcPeso_Maximo_Fardo_FT->setDisplayFormat(QStringLiteral("0.000"));
    for (vx::DBCalcEdit *e : {dbcalcQtde_Ajudantes_Necessarios_FT, dbcalcPeso_Maximo_Fardo_FT}) {
        e->setDotAsComma(true); // a typed thousands separator is taken as the decimal one
        e->setFixedWidth(110);
    }
    dbcbPermite_Entrada_de_Carreta_FT = descarga.yesNo({"Permite_Entrada_de_Carreta_FT", "Permite Entrada de Carreta", FTC::FixedString, 1});
    descarga.stretch();

    auto entrega = form.row();
    dblkpID_Horario_Entrega = entrega.lookup({"ID_Horario_Entrega", "Horário de Entrega", FTC::Integer}, cdsPG_Horario_Entrega,
                                             QStringLiteral("ID_Horario_Entrega"), QStringLiteral("Descricao_Horario_Entrega"));
    dblkpID_Horario_Entrega->setMinimumWidth(220);
    dbcbTipo_Certificado_FT = entrega.control({"Tipo_Certificado_FT", "Tipo de Certificado", FTC::FixedString, 1}, QStringLiteral("dbcb"),
                                              new vx::DBComboBox(&Ds_padrao, QStringLiteral("Tipo_Certificado_FT")));
    // The first list is what the user sees, the second what the field stores, paired by position.
    // The insert handler writes V as the default, so V has to remain among the stored values.
    dbcbTipo_Certificado_FT->setItems({QStringLiteral("Vandrelux"), QStringLiteral("Usina")}, {QStringLiteral("V"), QStringLiteral("U")});
    entrega.stretch();

    auto flags = form.row();
    dbcbExigir_Ordem_Corte_Mat_Terceiros = flags.yesNo(
        {"Exigir_Ordem_Corte_Mat_Terceiros", "Exigir Ordem de Corte p/ Materiais de Terceiros", FTC::FixedString, 1});
    dbcbNumero_Lote_Fornecedor_EtiqFinal = flags.yesNo(
        {"Numero_Lote_Fornecedor_EtiqFinal", "Nº Lote Fornecedor na Etiqueta Final", FTC::FixedString, 1});
    flags.stretch();

    dbedtEMail_Destino_Certif_Qualidade = form.edit(
        {"EMail_Destino_Certif_Qualidade", "E-Mail para Envio Automático de Certificados de Qualidade", FTC::String, 200});
    dbedtEMail_Destino_Certif_Qualidade->setMaximumWidth(560);
    dbmObservacao_FT = form.memo({"Observacao_FT", "Observações de Entrega / Faturamento", FTC::String, 400});
    dbmObservacao_FT->setMaximumHeight(110);
    form.stretch();

    // ---- Page "Ficha Técnica de Produtos": the customer's product sheets, read only ----
    vx::declareFields(cdsFicha_Tecnica_Produtos, {{"Codigo_Material_Cliente", "Código Material Cliente", FTC::String, 30},
                                                  {"Descricao_Material_FT", "Descrição Material FT", FTC::String},
                                                  {"Descricao_Produto", "Descrição Produto", FTC::String},
                                                  {"ID_Produto", "Produto", FTC::Integer, 0, vx::Hidden}});
    // Only the binding is done here. The select comes later from Carregar_Fichas_de_Produtos,
    // whose column names must match the fields declared above.
    cdsFicha_Tecnica_Produtos.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"));
    dsFicha_Tecnica_Produtos.setDataSet(&cdsFicha_Tecnica_Produtos);
    dsFicha_Tecnica_Produtos.setAutoEdit(false);
    tbsFicha_Tecnica_Produtos = vx::named(new QWidget, QStringLiteral("tbsFicha_Tecnica_Produtos"));
    pcPadrao->addTab(tbsFicha_Tecnica_Produtos, QStringLiteral("Ficha Técnica de Produtos"));
    vx::FormBuilder produtos(tbsFicha_Tecnica_Produtos);
    dbgFicha_Tecnica_Produtos = produtos.add(QStringLiteral("dbgFicha_Tecnica_Produtos"), new vx::DBGrid(&dsFicha_Tecnica_Produtos));
    dbgFicha_Tecnica_Produtos->setReadOnly(true);
    dbgFicha_Tecnica_Produtos->onDoubleClick = [this] { dbgFicha_Tecnica_ProdutosDblClick(); };
    dbgFicha_Tecnica_Produtos->onTitleClick = [this](vx::Field *f) { dbgFicha_Tecnica_ProdutosTitleClick(f); };

    // The base grid page stays hidden; the form page is the descendant's to bring forward.
    tbsTabela->setProperty("Tag", 1);
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsTabela), false);

    // The cast is unchecked: it relies on the base toolbar being laid out with a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnSair = bar.button(QStringLiteral("btnSair"), QStringLiteral("sair"), QStringLiteral("Sair"), [this] { btnSairClick(); });

    // Attached before Abrir_Cadastro so that events raised from the first opening onwards already
    // reach the handlers.
    cdsVD_Ficha_Tecnica_Cliente.afterInsert = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tecnica_ClienteAfterInsert(); };
    cdsVD_Ficha_Tecnica_Cliente.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tecnica_ClienteAfterScroll(); };

    resize(1180, 600);
    // Opened on customer 0 so the controls have an active dataset from the start; FormShow
    // replaces the select once it knows which customer is wanted.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tecnica_Cliente"), todasAsFichasFTC(QStringLiteral("ID_Terceiro = 0")));
    Habilitar_Edicao_Ficha_Cliente(false);
}

TfrmVD_Ficha_Tecnica_Cliente::~TfrmVD_Ficha_Tecnica_Cliente()
{
    // The grid is a child widget and outlives the members of this class, since Qt deletes children
    // in the base destructor. Cutting the link first keeps the source from serving a dataset that
    // is being destroyed.
    dsFicha_Tecnica_Produtos.setDataSet(nullptr);
}

// Callers use the result without testing it, so the name must be that of a field in the main
// dataset.
vx::Field *TfrmVD_Ficha_Tecnica_Cliente::Campo(const char *nome) const
{
    return cdsVD_Ficha_Tecnica_Cliente.fieldByName(QString::fromLatin1(nome));
}

bool TfrmVD_Ficha_Tecnica_Cliente::Inserindo() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert;
}

void TfrmVD_Ficha_Tecnica_Cliente::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // A return from the window's own dialogs is no new activation.
    if (Ativada)
        return;
    Ativada = true;
    // Openers through the registry set these as Qt properties once the window exists, which is why
    // they are taken here and not in the constructor.
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Flag_Filtro_Visivel", Flag_Filtro_Visivel);
    // A given customer is opened directly, within the current company; 0 means none was given, and
    // the user is asked for a filter instead.
    if (ID_Terceiro != 0) {
        Sentenca_SQL_Padrao = todasAsFichasFTC(QStringLiteral("ID_Empresa = %1 and ID_Terceiro = %2")
                                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro)));
        Abrir_Ficha_Cliente(Sentenca_SQL_Padrao);
        Habilitar_Edicao_Ficha_Cliente(false);
    } else {
        Filtrar_Fichas_de_Clientes();
    }
}

// Asks the search window for a customer selection, which comes back as SQL text and goes inside In
// (...), so it has to yield a single column of customer numbers. An empty answer falls back to
// customer 0 instead of leaving In () with nothing between the parentheses, which would not be
// valid SQL.
void TfrmVD_Ficha_Tecnica_Cliente::Filtrar_Fichas_de_Clientes()
{
    QString filtro;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro"), this, [](QWidget &janela) { janela.setProperty("Retornar_Somente_Campo_ID_Terceiro", true); },
        [&](QWidget &janela) { filtro = janela.property("Sentenca_SQL").toString().trimmed(); });
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Sentenca_SQL_Padrao = filtro.isEmpty()
                              ? todasAsFichasFTC(QStringLiteral("ID_Terceiro = 0"))
                              : todasAsFichasFTC(QStringLiteral("ID_Empresa = %1 and ID_Terceiro In (%2)").arg(empresa, filtro));
    Abrir_Ficha_Cliente(Sentenca_SQL_Padrao);
    Habilitar_Edicao_Ficha_Cliente(false);
}

void TfrmVD_Ficha_Tecnica_Cliente::Abrir_Ficha_Cliente(const QString &Sentenca)
{
    Sentenca_SQL_Atual = Sentenca;
    cdsVD_Ficha_Tecnica_Cliente.close();
    cdsVD_Ficha_Tecnica_Cliente.setCommandText(Sentenca);
    cdsVD_Ficha_Tecnica_Cliente.open();
    // With an empty result the handler is called by hand, so that the boxes do not go on showing
    // the previous customer.
    if (cdsVD_Ficha_Tecnica_Cliente.isEmpty())
        cdsVD_Ficha_Tecnica_ClienteAfterScroll(); // no row: an empty customer and product list
}

void TfrmVD_Ficha_Tecnica_Cliente::btnFiltrarClick()
{
    Filtrar_Fichas_de_Clientes();
}

// Common refresh after a move to another row, an empty opening, a save or a cancel. It ends by
// locking the fields, so code that wants them editable has to unlock them after the dataset has
// moved.
void TfrmVD_Ficha_Tecnica_Cliente::cdsVD_Ficha_Tecnica_ClienteAfterScroll()
{
    vx::ClientDataSet &ds = cdsVD_Ficha_Tecnica_Cliente;
    // A row being inserted does not count as a row, so ID_Terceiro keeps the last customer shown.
    // After browsing customer 25, a new sheet is therefore proposed for 25. A null customer on an
    // existing row is read as 0.
    const bool linha = ds.active() && !ds.isEmpty() && Ds_padrao.state() != vx::DataSetState::Insert;
    if (linha)
        ID_Terceiro = Campo("ID_Terceiro")->isNull() ? 0 : int(Campo("ID_Terceiro")->asInteger());
    Carregar_Fichas_de_Produtos();
    Mostrar_Dados_Cliente(linha ? ID_Terceiro : 0);
    Habilitar_Edicao_Ficha_Cliente(false);
}

// Legal name, trade name and CNPJ/CPF of the customer in the current company; all three
// emptied when it has none there.
void TfrmVD_Ficha_Tecnica_Cliente::Mostrar_Dados_Cliente(int Terceiro)
{
    QStringList dados;
    if (Terceiro > 0)
        dados = Select_Generico_Linha_SVD(QStringLiteral("Select Razao_Social, Nome_Fantasia, CNPJ_CPF From PG_Terceiro"
                                                         " Where ID_Empresa = %1 and ID_Terceiro = %2")
                                              .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Terceiro)));
    // QStringList::value gives an empty string past the end, so an empty list, from a missing
    // customer or from Terceiro 0, clears all three boxes without a separate branch.
    edtCliente->setText(dados.value(0));
    edtNome_Fantasia->setText(dados.value(1));
    edtCNPJ_CPF->setText(dados.value(2));
}

// Works on the member ID_Terceiro, not on the current row, so the member must be up to date before
// the call. The left join keeps sheets whose product is not found; they are listed with an empty
// product description.
void TfrmVD_Ficha_Tecnica_Cliente::Carregar_Fichas_de_Produtos()
{
    const QString sql = QStringLiteral("Select FT.Codigo_Material_Cliente, FT.Descricao_Material_FT, P.Descricao_Produto, FT.ID_Produto"
                                       " From VD_Ficha_Tec_Cliente_Produto FT"
                                       " Left Join CE_Produto P On P.ID_Produto = FT.ID_Produto"
                                       " Where FT.ID_Empresa = %1 and FT.ID_Terceiro = %2")
                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro));
    cdsFicha_Tecnica_Produtos.close();
    cdsFicha_Tecnica_Produtos.setCommandText(sql);
    cdsFicha_Tecnica_Produtos.open();
}

// The header fields editable while a sheet is inserted or edited. After a save or cancel
// that did not finish the sheet stays as it is (still editable).
void TfrmVD_Ficha_Tecnica_Cliente::Habilitar_Edicao_Ficha_Cliente(bool H)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_Tipo_Descarga, dblkpID_Horario_Entrega, dbcalcQtde_Ajudantes_Necessarios_FT,
                                                       dbcalcPeso_Maximo_Fardo_FT, dbcbPermite_Entrada_de_Carreta_FT, dbcbTipo_Certificado_FT})
        w->setEnabled(H);
    // The product list is hidden during editing. Its tab may have been the current one, so the
    // form page is brought forward further down.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFicha_Tecnica_Produtos), !H);
    // Two conditions apply: the sheet is being edited and the behaviour is switched on. Otherwise
    // the box shows its value but cannot be changed.
    dbcbExigir_Ordem_Corte_Mat_Terceiros->setEnabled(H && frmMain->Verificar_Comportamento_Entidade(kFTC_Ordem_Corte_Terceiros, false));
    dbcbNumero_Lote_Fornecedor_EtiqFinal->setEnabled(H && frmMain->Verificar_Comportamento_Entidade(kFTC_Lote_Fornecedor_Etiqueta, false));
    if (H)
        pcPadrao->setCurrentWidget(tbsFormulario);
    // Sair is disabled while editing, so this button cannot close the window over an unfinished
    // sheet.
    btnSair->setEnabled(!H);
    // The customer can be chosen only on a new sheet; an existing one keeps the customer it was
    // saved with.
    btnBuscar_Terceiro->setEnabled(H && Inserindo());
}

void TfrmVD_Ficha_Tecnica_Cliente::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Has to follow the base call, since a scroll during the insert would lock the fields again,
    // and the search button is enabled only in the insert state. A disabled button could not take
    // the focus below.
    Habilitar_Edicao_Ficha_Cliente(true);
    btnBuscar_Terceiro->setFocus();
}

// Starting values of a new sheet: the last customer shown, or 0 if there was none, the current
// company, and V, S or N for the coded fields. The user can still pick another customer with the
// search button.
void TfrmVD_Ficha_Tecnica_Cliente::cdsVD_Ficha_Tecnica_ClienteAfterInsert()
{
    Campo("ID_Terceiro")->setAsInteger(ID_Terceiro);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Tipo_Certificado_FT")->setAsString(QStringLiteral("V"));
    Campo("Permite_Entrada_de_Carreta_FT")->setAsString(QStringLiteral("S"));
    Campo("Exigir_Ordem_Corte_Mat_Terceiros")->setAsString(QStringLiteral("N"));
    Campo("Numero_Lote_Fornecedor_EtiqFinal")->setAsString(QStringLiteral("N"));
}

void TfrmVD_Ficha_Tecnica_Cliente::btnBuscar_TerceiroClick()
{
    if (!Inserindo())
        return;
    int terceiro = 0;
    QString razao;
    // The first function sets up the search window before it is shown, the second reads the chosen
    // customer from it afterwards.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &janela) {
            janela.setProperty("ID_Tipo_Terceiro_Padrao", 1);
            janela.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1, 3});
        },
        [&](QWidget &janela) {
            terceiro = janela.property("ID_Terceiro_Selecionado").toInt();
            razao = janela.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    Campo("ID_Terceiro")->setAsInteger(terceiro);
    edtCliente->setText(razao);
    // Cleared before the query so that a customer without a record in the current company does not
    // keep the trade name and CNPJ/CPF of the one chosen before.
    edtNome_Fantasia->clear();
    edtCNPJ_CPF->clear();
    const QStringList dados = Select_Generico_Linha_SVD(QStringLiteral("Select Nome_Fantasia, CNPJ_CPF From PG_Terceiro"
                                                                       " Where ID_Empresa = %1 and ID_Terceiro = %2")
                                                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(terceiro)));
    if (!dados.isEmpty()) {
        edtNome_Fantasia->setText(dados.value(0));
        edtCNPJ_CPF->setText(dados.value(1));
    }
}

void TfrmVD_Ficha_Tecnica_Cliente::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The base class may not have entered edit mode, for instance with no row to edit; the fields
    // then stay locked.
    if (!Editando())
        return;
    Habilitar_Edicao_Ficha_Cliente(true);
    dblkpID_Tipo_Descarga->setFocus();
}

void TfrmVD_Ficha_Tecnica_Cliente::btnconfirmarClick()
{
    // Reset first because the early returns below leave without reaching the base class, and a
    // true left over from an earlier save would pass for success.
    Atualizacao_OK = false;
    // The duplicate check applies to new sheets only: on an edit, the count would find the sheet
    // itself, return 1 and block every change. On refusal the insert stays open, so the user can
    // choose another customer.
    if (Inserindo()) {
        if (!Gravar_Controle_Atual())
            return;
        const int terceiro = Campo("ID_Terceiro")->isNull() ? 0 : int(Campo("ID_Terceiro")->asInteger());
        const QString existentes =
            Select_Generico_Valor_SVD(QStringLiteral("Select Count(*) From VD_Ficha_Tecnica_Cliente Where ID_Terceiro = ") + vx::sqlNumber(terceiro));
        if (existentes.trimmed().toInt() > 0) {
            vx::information(QStringLiteral("Ficha Técnica para este Cliente já cadastrada!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // The refresh also brings ID_Terceiro up to date. If customer 25 was shown and a sheet for 40
    // has just been saved, the member becomes 40 and the product list is that of 40.
    if (Atualizacao_OK)
        cdsVD_Ficha_Tecnica_ClienteAfterScroll(); // the saved customer's list; editing ends

}

void TfrmVD_Ficha_Tecnica_Cliente::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Where the cancel did not go through, the refresh is skipped, because it would lock a sheet
    // still being edited.
    if (Atualizacao_OK)
        cdsVD_Ficha_Tecnica_ClienteAfterScroll();
}

void TfrmVD_Ficha_Tecnica_Cliente::btnSairClick()
{
    close();
}

// Opens the product sheet window on the chosen row. With an empty list it passes product 0 and an
// empty code, so the window still opens for the customer without a particular sheet to show first.
void TfrmVD_Ficha_Tecnica_Cliente::dbgFicha_Tecnica_ProdutosDblClick()
{
    vx::ClientDataSet &ds = cdsFicha_Tecnica_Produtos;
    const bool linha = ds.active() && !ds.isEmpty();
    const int terceiro = ID_Terceiro;
    const int produto = linha ? int(ds.fieldByName(QStringLiteral("ID_Produto"))->asInteger()) : 0;
    const QString codigo = linha ? ds.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->asString() : QString();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto"), this, [&](QWidget &ficha) {
        ficha.setProperty("ID_Terceiro", terceiro);
        ficha.setProperty("ID_Produto", produto);
        ficha.setProperty("Codigo_do_Material_do_Cliente", codigo);
    });
    // Read again once the window returns, since sheets may have been added, changed or deleted
    // there.
    Carregar_Fichas_de_Produtos();
}

void TfrmVD_Ficha_Tecnica_Cliente::dbgFicha_Tecnica_ProdutosTitleClick(vx::Field *Column)
{
    if (Column)
        vx::DBGrid::sortByField(Column);
}

// Makes the window available to the registry by name, so that others can open it without including
// its header; it must run before the first such opening.
void registerWindows_UfrmVD_Ficha_Tecnica_Cliente()
{
    vx::registerWindow<TfrmVD_Ficha_Tecnica_Cliente>(QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"));
}
