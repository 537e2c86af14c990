/*
 * Keeps the banks' file layouts and, in a second window, the single items that say what stands at
 * which positions of a record. In the layout window the scroll and data-change events drive two
 * methods: Atualizar_Tela redraws what depends on the current row and its state, and Abrir_Itens
 * rereads the items for that row and the kind in the combo. A double click passes three keys to
 * the item window as properties, which its FormShow picks up before loading the item. Saving,
 * cancelling and deleting run in the base window first, and the overrides then bring the unbound
 * controls back in line.
 */
#include "client/finance/UfrmFI_Banco_Layout.h"

#include "client/finance/UfrmProcura_Layouts_Bancarios.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FT = vx::FieldType;

} // namespace

// Only a relative, non-empty folder is changed. "remessa" becomes vx::systemPath("remessa"), while
// "/srv/remessa" and "C:\remessa" come back as they are, trimmed. An empty or blank folder stays
// empty instead of turning into the system folder, so a caller can still tell that none was given.
QString Diretorio_do_Layout(const QString &Diretorio_Leitura_Gravacao)
{
    const QString diretorio = Diretorio_Leitura_Gravacao.trimmed();
    // A drive ("C:\...") is a root too, wherever the workstation runs.
    const bool com_raiz = QDir::isAbsolutePath(QDir::fromNativeSeparators(diretorio))
                          || (diretorio.size() >= 2 && diretorio.at(0).isLetter() && diretorio.at(1) == QLatin1Char(':'));
    return com_raiz || diretorio.isEmpty() ? diretorio : vx::systemPath(diretorio);
}

// ---- The layouts

TfrmFI_Banco_Layout::TfrmFI_Banco_Layout(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Banco_Layout"));
    setWindowTitle(QStringLiteral("Cadastro de Layouts de Banco"));
    Atalhos_Somente_Habilitados = true;
    vx::declareFields(cdsFI_Especie_Banco_Layout,
                      {{"ID_Especie_Banco_Layout", "Código", FT::Integer}, {"Descr_Especie_Banco_Layout", "Descrição", FT::String, 50}});
    Abrir_Tabela(cdsFI_Especie_Banco_Layout, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Banco_Layout"),
                 QStringLiteral("Select * From FI_Especie_Banco_Layout Order By Descr_Especie_Banco_Layout"));
    Abrir_Tabela(cdsFI_Tipo_Layout, QStringLiteral("SFI"), QStringLiteral("dspFI_Tipo_Layout"), QStringLiteral("Select * From FI_Tipo_Layout"));
    // Only bound here; Abrir_Itens supplies the statement and opens it.
    cdsFI_Banco_Layout_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Banco_Layout_Item"));
    // Descr_Layout_Conteudo is computed by the subselect in Abrir_Itens, so its alias there must
    // match the name declared here.
    vx::declareFields(cdsFI_Banco_Layout_Item, {{"Posicao_Inicial", "Pos. Inicial", FT::Integer},
                                                {"Posicao_Final", "Pos. Final", FT::Integer},
                                                {"Descr_Layout_Conteudo", "Conteúdo", FT::String, 50},
                                                {"Texto_Fixo", "Texto Fixo", FT::String, 100},
                                                {"ID_Banco_Layout", "Layout", FT::Integer, 0, vx::Hidden},
                                                {"ID_Layout_Conteudo", "Código do Conteúdo", FT::Integer, 0, vx::Hidden},
                                                {"ID_Tipo_Layout", "Tipo de Layout", FT::Integer, 0, vx::Hidden}});
    dsFI_Banco_Layout_Item.setDataSet(&cdsFI_Banco_Layout_Item);

    auto form = Formulario(cdsFI_Banco_Layout);
    form.edit({"ID_Banco_Layout", "Código", FT::Integer})->setReadOnly(true);
    auto banco = form.row();
    dbedtNumero_Registro_Banco = banco.edit({"Numero_Registro_Banco", "Banco", FT::Integer, 0, vx::Required});
    btnBanco = banco.layout().button(QStringLiteral("btnBanco"), QStringLiteral("..."), [this] { btnBancoClick(); });
    edtNome_Banco = banco.layout().readOnlyText(QStringLiteral("edtNome_Banco"), QStringLiteral("Nome Fantasia"));
    cboEspecie = form.lookup({"ID_Especie_Banco_Layout", "Espécie do Layout Bancário", FT::Integer, 0, vx::Required}, cdsFI_Especie_Banco_Layout,
                             QStringLiteral("ID_Especie_Banco_Layout"), QStringLiteral("Descr_Especie_Banco_Layout"), QStringLiteral("cboEspecie"));
    // The user sees the words while the field stores REM or RET; Atualizar_Tela compares against
    // the stored code.
    cboRemessa_ou_Retorno = form.control({"Remessa_ou_Retorno", "Remessa ou Retorno", FT::FixedString, 3, vx::Required}, QStringLiteral("dbcb"),
                                         new vx::DBComboBox, QStringLiteral("cboRemessa_ou_Retorno"));
    cboRemessa_ou_Retorno->setItems({QStringLiteral("Remessa"), QStringLiteral("Retorno")}, {QStringLiteral("REM"), QStringLiteral("RET")});
    // The folder field is hidden and edtDiretorio is not bound to it. Atualizar_Tela copies field
    // to control, btnconfirmarClick copies control to field; a change to one needs the other.
    form.field({"Diretorio_Leitura_Gravacao", "Diretório de Leitura / Gravação", FT::String, 60, vx::Hidden});
    edtDiretorio = form.layout().field<vx::DirectoryEdit>(QStringLiteral("Diretório de Leitura / Gravação"), QStringLiteral("edtDiretorio"));
    edtDiretorio->setInitialFolder(QDir::rootPath());
    auto remessa = form.row();
    dbedtNumero_Sequencial = remessa.edit({"Numero_Sequencial_da_Remessa", "Número Sequencial", FT::Integer}, QStringLiteral("dbedtNumero_Sequencial"));
    dbedtDias_Protesto = remessa.edit({"Qtde_de_Dias_para_Protesto", "Dias para Protesto", FT::Integer}, QStringLiteral("dbedtDias_Protesto"));
    cboTipo_Layout = form.layout().field<QComboBox>(QStringLiteral("Tipo de Layout"), QStringLiteral("cboTipo_Layout"));
    // This combo is a filter for the items, not a field of the layout, so it is filled by hand
    // with the description as text and the key as item data.
    for (cdsFI_Tipo_Layout.first(); !cdsFI_Tipo_Layout.eof(); cdsFI_Tipo_Layout.next())
        cboTipo_Layout->addItem(cdsFI_Tipo_Layout.fieldByName(QStringLiteral("Descr_Tipo_Layout"))->asString().trimmed(),
                                int(cdsFI_Tipo_Layout.fieldByName(QStringLiteral("ID_Tipo_Layout"))->asInteger()));
    // findData gives -1 when kind 1 is absent, and the first entry is taken then. This runs before
    // the connect below, so the initial choice does not trigger Abrir_Itens while the window is
    // still being built.
    cboTipo_Layout->setCurrentIndex(std::max(0, cboTipo_Layout->findData(1)));
    QObject::connect(cboTipo_Layout, &QComboBox::currentIndexChanged, this, [this] { Abrir_Itens(); });
    DBGItens = form.layout().add(QStringLiteral("DBGItens"), new vx::DBGrid(&dsFI_Banco_Layout_Item), QString());
    DBGItens->setReadOnly(true);
    DBGItens->onDoubleClick = [this] { DBGItensDblClick(); };

    // Both handlers use controls created above, the grid among them, so they are set after the
    // layout and before the table is opened.
    cdsFI_Banco_Layout.afterScroll = [this](vx::ClientDataSet &) {
        Atualizar_Tela();
        Abrir_Itens();
    };
    // The field may be null when the event concerns no single field. Only the direction matters
    // here, because it decides whether the two remittance fields are visible.
    Ds_padrao.onDataChange = [this](vx::Field *f) {
        if (f && f->fieldName().compare(QLatin1String("Remessa_ou_Retorno"), Qt::CaseInsensitive) == 0)
            Atualizar_Tela();
    };
    resize(820, 640);
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Banco_Layout"), QStringLiteral("Select * From FI_Banco_Layout"));
    // Repeated after opening so that an empty table, too, leaves the controls and the grid in a
    // defined state.
    Atualizar_Tela();
    Abrir_Itens();
}

bool TfrmFI_Banco_Layout::Identidade_Permitida()
{
    // Asked anew at each call, so the buttons, the double click and Navegar follow one rule and no
    // stored copy can go stale.
    return frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Identidade_do_Layout_Bancario, false);
}

// Gives 0 when the combo has no entry, since an invalid item value converts to 0; Abrir_Itens then
// asks for kind 0.
int TfrmFI_Banco_Layout::Tipo_Layout_Escolhido() const { return cboTipo_Layout->currentData().toInt(); }

void TfrmFI_Banco_Layout::Atualizar_Tela()
{
    const vx::ClientDataSet &ds = cdsFI_Banco_Layout;
    // An empty table still counts as having a record while Editando() holds, so that a first
    // layout being inserted gets its bank name and remittance fields.
    const bool com_registro = ds.active() && (!ds.isEmpty() || Editando());
    if (com_registro) {
        edtNome_Banco->setText(Select_Generico_Valor_SFI(QStringLiteral("Select Razao_Social_Banco From FI_Banco Where Numero_Registro_Banco = ")
                                                         + vx::sqlNumber(ds.fieldByName(QStringLiteral("Numero_Registro_Banco"))->asInteger()))
                                   .trimmed());
        // The folder is reread only while browsing. During an edit this method also runs when a
        // bank is picked or the direction changes, and copying the stored value then would wipe
        // out a folder the user has just typed.
        if (ds.state() == vx::DataSetState::Browse)
            edtDiretorio->setText(ds.fieldByName(QStringLiteral("Diretorio_Leitura_Gravacao"))->asString());
    } else {
        edtNome_Banco->clear();
        edtDiretorio->setText(QString());
    }
    const bool remessa = com_registro && ds.fieldByName(QStringLiteral("Remessa_ou_Retorno"))->asString().trimmed().toUpper() == QLatin1String("REM");
    const bool alterando = ds.state() == vx::DataSetState::Edit;
    // Direction decides visibility and state decides input: for REM both fields show but accept
    // typing only in Edit, so a new layout displays them locked. For RET they are hidden.
    for (vx::DBEdit *e : {dbedtNumero_Sequencial, dbedtDias_Protesto}) {
        e->setVisible(remessa);
        // The label is found by its object name, such as "dbedtNumero_Sequencial_label", so
        // renaming a field control breaks the link. A label that is not found is skipped.
        if (QWidget *rotulo = DBGItens->window()->findChild<QWidget *>(e->objectName() + QStringLiteral("_label")))
            rotulo->setVisible(remessa);
        e->setEnabled(alterando);
    }
}

// Rebuilds the item list from the current layout and the chosen kind; layout 5 with kind 1 lists
// the items of that pair by start position. A closed layout table is asked for as layout 0. The
// dataset is closed before it gets the new statement, and the content's description comes from a
// subselect, so an item without content still appears.
void TfrmFI_Banco_Layout::Abrir_Itens()
{
    const QString sentenca =
        QStringLiteral("Select I.Posicao_Inicial, I.Posicao_Final, I.ID_Banco_Layout, I.ID_Layout_Conteudo, I.Texto_Fixo, I.ID_Tipo_Layout,"
                       " (Select C.Descr_Layout_Conteudo From FI_Layout_Conteudo C Where C.ID_Layout_Conteudo = I.ID_Layout_Conteudo)"
                       " As Descr_Layout_Conteudo From FI_Banco_Layout_Item I Where I.ID_Banco_Layout = %1 and I.ID_Tipo_Layout = %2"
                       " Order By I.Posicao_Inicial")
            .arg(vx::sqlNumber(cdsFI_Banco_Layout.active() ? cdsFI_Banco_Layout.fieldByName(QStringLiteral("ID_Banco_Layout"))->asInteger() : 0),
                 vx::sqlNumber(Tipo_Layout_Escolhido()));
    if (cdsFI_Banco_Layout_Item.active())
        cdsFI_Banco_Layout_Item.close();
    cdsFI_Banco_Layout_Item.setCommandText(sentenca);
    cdsFI_Banco_Layout_Item.open();
}

void TfrmFI_Banco_Layout::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    const bool identidade = Identidade_Permitida();
    // Inserting is not altering: with Yesno false and state Insert this is false, so a new layout
    // can be given its bank, species and direction without the right.
    const bool alterando = !Yesno && Ds_padrao.state() == vx::DataSetState::Edit;
    // Without 103 a stored layout keeps its bank, species and direction.
    const bool livre = !alterando || identidade;
    // In Edit without the right, alterando is true and identidade false, so all four lock. While
    // browsing they are enabled, which the kind combo needs because it selects the items shown.
    for (QWidget *c : std::initializer_list<QWidget *>{cboTipo_Layout, cboRemessa_ou_Retorno, cboEspecie, dbedtNumero_Registro_Banco})
        c->setEnabled(livre);
    // The search button asks for the right on an insert as well, the same test that btnBancoClick
    // makes.
    btnBanco->setEnabled(!Yesno && identidade);
    edtDiretorio->setEnabled(!Yesno);
    // Last, because it reads the dataset's state after the base has switched modes.
    Atualizar_Tela();
}

void TfrmFI_Banco_Layout::btnconfirmarClick()
{
    // The base saves the dataset, so the unbound folder text has to reach its field before that
    // call.
    if (Editando())
        cdsFI_Banco_Layout.fieldByName(QStringLiteral("Diretorio_Leitura_Gravacao"))->setAsString(edtDiretorio->text().trimmed());
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the screen is left as it stands, with what the user typed.
    if (!Atualizacao_OK)
        return;
    Atualizar_Tela();
    // Both fields end locked after a save, whatever state Atualizar_Tela found.
    dbedtNumero_Sequencial->setEnabled(false);
    dbedtDias_Protesto->setEnabled(false);
}

void TfrmFI_Banco_Layout::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Once the dataset is back in Browse this puts the stored folder back over an abandoned entry.
    Atualizar_Tela();
}

void TfrmFI_Banco_Layout::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    // A delete leaves another row current, or none, so the header and the items are both read
    // again.
    Atualizar_Tela();
    Abrir_Itens();
}

void TfrmFI_Banco_Layout::btnBancoClick()
{
    if (!Editando() || !Identidade_Permitida())
        return;
    // 0 means the search ended without a choice and the bank stays.
    if (const int banco = Codigo_Procurado(this, QStringLiteral("TfrmProcura_Banco"), "Numero_Registro_Banco"); banco != 0)
        cdsFI_Banco_Layout.fieldByName(QStringLiteral("Numero_Registro_Banco"))->setAsInteger(banco);
    Atualizar_Tela();
}

void TfrmFI_Banco_Layout::DBGItensDblClick()
{
    if (!Identidade_Permitida() || !cdsFI_Banco_Layout.active() || cdsFI_Banco_Layout.isEmpty())
        return;
    const int layout = int(cdsFI_Banco_Layout.fieldByName(QStringLiteral("ID_Banco_Layout"))->asInteger());
    // With layout and kind, the start position identifies an item. Double-clicking the item that
    // starts at 10 passes 10; an empty grid passes 0, which opens the item window without an item.
    const int inicio = cdsFI_Banco_Layout_Item.isEmpty() ? 0 : int(cdsFI_Banco_Layout_Item.fieldByName(QStringLiteral("Posicao_Inicial"))->asInteger());
    // The property names must match those taken in TfrmFI_Banco_Layout_Item::FormShow.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Banco_Layout_Item"), this, [&](QWidget &w) {
        w.setProperty("ID_Banco_Layout", layout);
        w.setProperty("ID_Tipo_Layout", Tipo_Layout_Escolhido());
        w.setProperty("Posicao_Inicial", inicio);
    });
    // Reread on return, so the grid shows what was changed in the item window.
    Abrir_Itens();
}

// ---- One item

TfrmFI_Banco_Layout_Item::TfrmFI_Banco_Layout_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Banco_Layout_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Layout"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsFI_Banco_Layout_Item);
    form.field({"ID_Banco_Layout", "Layout", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Tipo_Layout", "Tipo", FT::Integer, 0, vx::Required | vx::Hidden});
    auto cabecalho = form.row();
    edtCod_Layout = cabecalho.layout().readOnlyText(QStringLiteral("edtCod_Layout"), QStringLiteral("Cód. Layout"));
    edtTipo_Layout = cabecalho.layout().readOnlyText(QStringLiteral("edtTipo_Layout"), QStringLiteral("Tipo de Layout"));
    auto posicoes = form.row();
    posicoes.edit({"Posicao_Inicial", "Posição Inicial", FT::Integer, 0, vx::Required});
    posicoes.edit({"Posicao_Final", "Posição Final", FT::Integer, 0, vx::Required});
    auto conteudo = form.row();
    conteudo.edit({"ID_Layout_Conteudo", "Conteúdo do Layout", FT::Integer});
    btnConteudo = conteudo.layout().button(QStringLiteral("btnConteudo"), QStringLiteral("..."), [this] { btnConteudoClick(); });
    edtDescr_Layout_Conteudo = conteudo.layout().readOnlyText(QStringLiteral("edtDescr_Layout_Conteudo"), QStringLiteral("Descrição"));
    form.edit({"Texto_Fixo", "Texto Fixo", FT::String, 100});
    form.stretch();
    // Both keys are required but hidden, so the user could not supply them. The members are read
    // when a row is created, by which time FormShow has set them.
    cdsFI_Banco_Layout_Item.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Banco_Layout"))->setAsInteger(ID_Banco_Layout);
        ds.fieldByName(QStringLiteral("ID_Tipo_Layout"))->setAsInteger(ID_Tipo_Layout);
    };
    cdsFI_Banco_Layout_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Descricoes(); };
    resize(640, 360);
    // The keys are not known in the constructor, so the table opens on all zeros and FormShow
    // replaces the statement.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Banco_Layout_Item"),
                   QStringLiteral("Select * From FI_Banco_Layout_Item Where ID_Banco_Layout = 0 and ID_Tipo_Layout = 0 and Posicao_Inicial = 0"));
}

void TfrmFI_Banco_Layout_Item::FormShow()
{
    // The three values are taken first, because the statement below and the handler for new rows
    // both depend on them.
    vx::takeProperty(this, "ID_Tipo_Layout", ID_Tipo_Layout);
    vx::takeProperty(this, "ID_Banco_Layout", ID_Banco_Layout);
    vx::takeProperty(this, "Posicao_Inicial", Posicao_Inicial);
    TfrmPadraoCadastro::FormShow();
    // The one item asked for; none when the start is 0.
    Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Banco_Layout_Item Where ID_Banco_Layout = %1 and ID_Tipo_Layout = %2 and Posicao_Inicial = %3")
                             .arg(vx::sqlNumber(ID_Banco_Layout), vx::sqlNumber(ID_Tipo_Layout), vx::sqlNumber(Posicao_Inicial));
    Reabrir_Tabela(cdsFI_Banco_Layout_Item, Sentenca_SQL_Atual);
    edtCod_Layout->setText(QString::number(ID_Banco_Layout));
    Mostrar_Descricoes();
}

void TfrmFI_Banco_Layout_Item::Mostrar_Descricoes()
{
    const vx::ClientDataSet &ds = cdsFI_Banco_Layout_Item;
    // An existing row states its own kind; without one, the kind the window was opened with is
    // shown.
    const qint64 tipo = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_Tipo_Layout"))->asInteger() : ID_Tipo_Layout;
    edtTipo_Layout->setText(
        Select_Generico_Valor_SFI(QStringLiteral("Select Descr_Tipo_Layout From FI_Tipo_Layout Where ID_Tipo_Layout = ") + vx::sqlNumber(tipo)).trimmed());
    // The content is optional, unlike the two positions, so a null code gives an empty description
    // without a query.
    const vx::Field *conteudo = ds.active() ? ds.fieldByName(QStringLiteral("ID_Layout_Conteudo")) : nullptr;
    edtDescr_Layout_Conteudo->setText(
        conteudo && !conteudo->isNull()
            ? Select_Generico_Valor_SFI(QStringLiteral("Select Descr_Layout_Conteudo From FI_Layout_Conteudo Where ID_Layout_Conteudo = ")
                                        + vx::sqlNumber(conteudo->asInteger()))
                  .trimmed()
            : QString());
}

void TfrmFI_Banco_Layout_Item::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    btnConteudo->setEnabled(!Yesno);
}

void TfrmFI_Banco_Layout_Item::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // A new item has no content yet, so the description of the item shown before must go.
    edtDescr_Layout_Conteudo->clear();
}

void TfrmFI_Banco_Layout_Item::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // The content code can also be typed directly, without the search, so its description is read
    // again once the save succeeded.
    if (Atualizacao_OK)
        Mostrar_Descricoes();
}

void TfrmFI_Banco_Layout_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // The row has its stored content code again after a cancel, and the description must follow
    // it.
    Mostrar_Descricoes();
}

void TfrmFI_Banco_Layout_Item::btnConteudoClick()
{
    if (!Editando())
        return;
    // 0 leaves the present content in place.
    if (const int conteudo = Codigo_Procurado(this, QStringLiteral("TfrmProcuraFI_Layout_Conteudo"), "ID_Layout_Conteudo"); conteudo != 0)
        cdsFI_Banco_Layout_Item.fieldByName(QStringLiteral("ID_Layout_Conteudo"))->setAsInteger(conteudo);
    Mostrar_Descricoes();
}

void registerWindows_UfrmFI_Banco_Layout()
{
    vx::registerWindow<TfrmFI_Banco_Layout>(QStringLiteral("TfrmFI_Banco_Layout"));
    // DBGItensDblClick opens the item window by this exact name.
    vx::registerWindow<TfrmFI_Banco_Layout_Item>(QStringLiteral("TfrmFI_Banco_Layout_Item"));
}
