/*
 * Keeps the material qualities of the current company: their limits, their subgroup links and the
 * products that use them. The constructor declares the fields from three limit tables, places the
 * controls, sets the dataset events and opens the main dataset last. From then on opening,
 * scrolling and a successful save lead to Mostrar_Registro, which reloads what lies outside the
 * record itself, with Qualidade_Atual giving the key. Field changes wait for btnconfirmarClick and
 * its two checks, while adding or removing a subgroup link is sent at once and followed by a fresh
 * read of both lists.
 */
#include "client/quality/UfrmCQ_Qualidade_Material.h"

#include "client/quality/Vinculo_SubGrupo_Qualidade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Produtos_Vinculados.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DualGrids.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A property with a minimum and a maximum: fields <Campo>_Min and <Campo>_Max.
struct TLimite_Qualidade {
    const char *Campo;
    const char *Rotulo;
    // When true, Declarar_Limites makes both fields Integer and leaves their display format alone;
    // otherwise they are BCD with four decimals.
    bool Inteiro = false;
};

// The order of the entries is both the field order in the dataset and the row order on the page.
// Each Campo needs a _Min and a _Max column in CQ_Qualidade_Material.
const TLimite_Qualidade Elementos_Principais[] = {
    {"Perc_Carbono", "Carbono (C)"},   {"Perc_Manganes", "Manganes (Mn)"}, {"Perc_Silicio", "Silicio (Si)"},
    {"Perc_Fosforo", "Fosforo (P)"},   {"Perc_Enxofre", "Enxofre (S)"},    {"Perc_Aluminio", "Aluminio (Al)"},
    {"Perc_Niobio", "Niobio (Nb)"},    {"Perc_Cobre", "Cobre (Cu)"},       {"Perc_Cromo", "Cromo (Cr)"},
    {"Perc_Titanio", "Titanio (Ti)"},
};
// Perc_Alongamento and Embutimento leave Inteiro at its default of false, so they take decimals;
// the other three hold whole numbers.
const TLimite_Qualidade Propriedades_Mecanicas[] = {
    {"Limite_Escoamento", "Limite Escoamento", true}, {"Limite_Resistencia", "Limite Resistencia", true},
    {"Perc_Alongamento", "Percentual Alongamento"},  {"Embutimento", "Embutimento"},
    {"Dureza", "Dureza", true},
};
const TLimite_Qualidade Elementos_Adicionais[] = {
    {"Perc_Ferro", "Ferro (Fe)"},     {"Perc_Magnesio", "Magnesio (Mg)"}, {"Perc_Zinco", "Zinco (Zn)"},
    {"Perc_Boro", "Boro (B)"},        {"Perc_Bismuto", "Bismuto (Bi)"},   {"Perc_Chumbo", "Chumbo (Pb)"},
    {"Perc_Vanadio", "Vanadio (V)"},  {"Perc_Niquel", "Niquel (Ni)"},     {"Perc_Galio", "Galio (Ga)"},
    {"Perc_Berilio", "Berilio (Be)"}, {"Perc_Zirconio", "Zirconio (Zr)"}, {"Perc_Calcio", "Calcio (Ca)"},
    {"Perc_Litio", "Litio (Li)"},     {"Perc_Sodio", "Sodio (Na)"},       {"Perc_Estanho", "Estanho (Sn)"},
};

// At least one digit before the decimal separator and four after it, so a limit of a quarter shows
// as 0.2500.
const QString Formato_Limite = QStringLiteral("##0.0000");

// Takes the table by reference so that N is deduced from it and no length has to be passed. Each
// entry yields two fields, minimum first: Perc_Carbono gives Perc_Carbono_Min and
// Perc_Carbono_Max. Grade_Limites builds the same names again, so the suffixes must change in both
// places together.
template <std::size_t N>
void Declarar_Limites(vx::FieldForm &form, const TLimite_Qualidade (&limites)[N])
{
    for (const TLimite_Qualidade &l : limites)
        for (const char *lado : {"_Min", "_Max"}) {
            // lado is compared as text because comparing the char pointers would compare
            // addresses. The label for Dureza_Max becomes "Dureza Maximo".
            const QString rotulo = QString::fromUtf8(l.Rotulo) + (QLatin1String(lado) == QLatin1String("_Min") ? QStringLiteral(" Minimo")
                                                                                                                  : QStringLiteral(" Maximo"));
            vx::Field *f = form.field(vx::FieldDecl(QString::fromLatin1(l.Campo) + QLatin1String(lado), rotulo,
                                                    l.Inteiro ? vx::FieldType::Integer : vx::FieldType::BCD));
            if (!l.Inteiro)
                f->setDisplayFormat(Formato_Limite);
        }
}

// One row per property: its label, then the minimum and maximum edits under "Minimo" and "Maximo".
void Grade_Limites(QWidget *container, vx::DataSource &fonte, const TLimite_Qualidade *inicio, const TLimite_Qualidade *fim)
{
    // Passing the container makes this its layout, so the container must arrive without one; the
    // callers hand in a new QWidget. Widgets added to the layout become children of the container
    // and are deleted with it.
    auto *grade = new QGridLayout(container);
    grade->addWidget(new QLabel(QStringLiteral("Minimo")), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Maximo")), 0, 2);
    // Row 0 holds the two headings, so the properties start at row 1.
    int linha = 1;
    for (const TLimite_Qualidade *l = inicio; l != fim; ++l, ++linha) {
        auto *rotulo = new QLabel(QString::fromUtf8(l->Rotulo));
        grade->addWidget(rotulo, linha, 0);
        for (int coluna : {1, 2}) {
            // Column 1 is bound to the minimum and column 2 to the maximum, matching the headings
            // above. The control takes its name from the field, such as dbcalcDureza_Max.
            const QString campo = QString::fromLatin1(l->Campo) + (coluna == 1 ? QStringLiteral("_Min") : QStringLiteral("_Max"));
            auto *edit = vx::named(new vx::DBCalcEdit(&fonte, campo), QStringLiteral("dbcalc") + campo);
            edit->setDotAsComma(true);
            edit->setMaximumWidth(110);
            // A label can have only one buddy, and the minimum edit gets it. The maximum edit
            // would then have no label of its own for a screen reader, so it receives a spoken
            // name instead.
            if (coluna == 1)
                rotulo->setBuddy(edit);
            else
                edit->setAccessibleName(rotulo->text() + QStringLiteral(" Maximo"));
            grade->addWidget(edit, linha, coluna);
        }
    }
    // After the loop linha is one past the last property, for example 6 for the five mechanical
    // ones. Stretching that empty row lets it take the spare height and keeps the property rows
    // together at the top.
    grade->setRowStretch(linha, 1);
}

} // namespace

// The order of the steps matters: fields are declared before controls are bound to them, and the
// controls exist before the dataset events are set, because Mostrar_Registro uses them without a
// null check.
TfrmCQ_Qualidade_Material::TfrmCQ_Qualidade_Material(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Qualidade_Material"));
    setWindowTitle(QStringLiteral("Cadastro de Qualidade de Material"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsCQ_Tipo_Resistencia, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Resistencia"),
                 QStringLiteral("Select * From CQ_Tipo_Resistencia Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descricao_Tipo_Resistencia"));
    Abrir_Tabela(cdsCQ_Qualidade_Material_Grupo, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material_Grupo"),
                 QStringLiteral("Select * From CQ_Qualidade_Material_Grupo Where ID_Empresa = ") + empresa);

    // The dataset's order (grid, filter, required check); the controls are placed below.
    auto form = Formulario(cdsCQ_Qualidade_Material);
    // Read only because the server assigns the key; until then a new quality has none and
    // Qualidade_Atual answers 0.
    vx::Field *codigo = form.field({"ID_Qualidade_Material", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    // Required but hidden, so the user cannot fill it; onNewRecord below must do so.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *descricao =
        form.field({"Descricao_Qualidade_Material", "Descrição da Qualidade do Material", vx::FieldType::String, 50, vx::Required});
    vx::Field *skiplote = form.field({"Controle_de_SkipLote", "Controle de SkipLote", vx::FieldType::String, 1, vx::Required});
    vx::Field *resistencia = form.field({"ID_Tipo_Resistencia", "Tipo Resistência", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *disponivel = form.field({"Qualidade_Disponivel", "Disponível", vx::FieldType::String, 1});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", vx::FieldType::Integer, 0, vx::Hidden});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data Inclusão", vx::FieldType::DateTime});
    form.field({"ID_Resp_Alteracao", "Resp. Alteração", vx::FieldType::Integer, 0, vx::Hidden});
    vx::Field *alteracao = form.field({"Data_Alteracao", "Data Alteração", vx::FieldType::DateTime});
    // The three calls add 60 fields, two for each of 30 properties, after the descriptive ones.
    Declarar_Limites(form, Elementos_Principais);
    Declarar_Limites(form, Propriedades_Mecanicas);
    Declarar_Limites(form, Elementos_Adicionais);

    auto identidade = form.row();
    identidade.edit(codigo)->setMaximumWidth(80);
    identidade.edit(descricao);
    auto escolhas = form.row();
    // The three choice controls are kept in members because Navegar switches them on and off.
    dbcbControle_de_SkipLote = escolhas.yesNo(skiplote);
    dblkpID_Tipo_Resistencia =
        escolhas.lookup(resistencia, cdsCQ_Tipo_Resistencia, QStringLiteral("ID_Tipo_Resistencia"), QStringLiteral("Descricao_Tipo_Resistencia"));
    dbcbQualidade_Disponivel = escolhas.yesNo(disponivel);
    for (QWidget *simNao : std::initializer_list<QWidget *>{dbcbControle_de_SkipLote, dbcbQualidade_Disponivel})
        simNao->setMaximumWidth(90);
    auto meio = form.layout().row();
    Grade_Limites(meio.group(QStringLiteral("gbPropriedades_Mecanicas"), QStringLiteral("Propriedades Mecânicas"))
                      .add(QStringLiteral("pnlPropriedades_Mecanicas"), new QWidget),
                  Ds_padrao, std::begin(Propriedades_Mecanicas), std::end(Propriedades_Mecanicas));
    auto carimbos = meio.group(QStringLiteral("gbCarimbos"), QStringLiteral("Inclusão / Alteração"));
    // A second form over the same data source, so the two dates follow the current record although
    // they sit in their own box.
    vx::FieldForm stamps(carimbos, Ds_padrao);
    auto linhaInclusao = stamps.row();
    // A plain edit rather than a bound one: the record stores only the id of the responsible
    // person, and Mostrar_Registro looks up the name and writes it here.
    edtResp_Inclusao = linhaInclusao.layout().field(QStringLiteral("Inclusão"), QStringLiteral("edtResp_Inclusao"), new QLineEdit);
    linhaInclusao.edit(inclusao)->setReadOnly(true); // stamped by the window
    auto linhaAlteracao = stamps.row();
    edtResp_Alteracao = linhaAlteracao.layout().field(QStringLiteral("Alteração"), QStringLiteral("edtResp_Alteracao"), new QLineEdit);
    linhaAlteracao.edit(alteracao)->setReadOnly(true);
    for (QLineEdit *nome : {edtResp_Inclusao, edtResp_Alteracao})
        nome->setReadOnly(true);

    // The subgroups of the quality and those of the company's groups it is not in.
    for (vx::ClientDataSet *lista : {&cdsSubgrupos_Selecionados, &cdsSubgrupos_Disponiveis})
        vx::declareFields(*lista, {{"ID_Qualidade_Material_SubGrupo", "Código", vx::FieldType::Integer},
                                   {"Descricao_Grupo_Produto", "Família", vx::FieldType::String},
                                   {"Descr_Qualid_Mat_SubGrupo", "Descrição", vx::FieldType::String}});
    dsSubgrupos_Selecionados.setDataSet(&cdsSubgrupos_Selecionados);
    dsSubgrupos_Disponiveis.setDataSet(&cdsSubgrupos_Disponiveis);
    // With automatic editing off, typing in a grid does not put its list into edit state. Links
    // are changed only by the two buttons.
    dsSubgrupos_Selecionados.setAutoEdit(false);
    dsSubgrupos_Disponiveis.setAutoEdit(false);
    auto subgrupos = form.layout();
    const vx::DualGrids listas = vx::addDualGrids(
        subgrupos,
        {QStringLiteral("grpDisponiveis"), QStringLiteral("DBGDisponiveis"), QStringLiteral("Subgrupos Disponíveis"), &dsSubgrupos_Disponiveis},
        {QStringLiteral("grpSelecionados"), QStringLiteral("DBGSelecionados"), QStringLiteral("Subgrupos Selecionados"),
         &dsSubgrupos_Selecionados},
        [this] { btnAdicionarClick(); }, [this] { btnRemoverClick(); });
    DBGDisponiveis = listas.disponiveis;
    DBGSelecionados = listas.selecionados;
    btnAdicionar = listas.btnAdicionar;
    btnRemover = listas.btnRemover;
    for (vx::DBGrid *grade : {DBGDisponiveis, DBGSelecionados})
        grade->setColumns({vx::DBGridColumn{QStringLiteral("Descricao_Grupo_Produto")},
                           vx::DBGridColumn{QStringLiteral("Descr_Qualid_Mat_SubGrupo")}});

    // "Componentes Químicos": the composition limits, in two columns.
    tbsComponentes_Quimicos = vx::named(new QWidget, QStringLiteral("tbsComponentes_Quimicos"));
    // Index 1 makes this the second tab and moves any page already at that position to the right.
    pcPadrao->insertTab(1, tbsComponentes_Quimicos, QStringLiteral("Componentes Químicos"));
    auto quimica = vx::FormBuilder(tbsComponentes_Quimicos).group(QStringLiteral("gbComposicao_Quimica"), QStringLiteral("Composição Química"));
    auto colunas = quimica.row();
    Grade_Limites(colunas.add(QStringLiteral("pnlElementos_Principais"), new QWidget), Ds_padrao, std::begin(Elementos_Principais),
                  std::end(Elementos_Principais));
    Grade_Limites(colunas.add(QStringLiteral("pnlElementos_Adicionais"), new QWidget), Ds_padrao, std::begin(Elementos_Adicionais),
                  std::end(Elementos_Adicionais));

    // "Produtos Vinculados à Qualidade": read only while the page is shown.
    const Pagina_Produtos_Vinculados vinculos = Criar_Pagina_Produtos_Vinculados(
        pcPadrao, cdsVinculo_Produto, dsVinculo_Produto, QStringLiteral("Produtos Vinculados à Qualidade"),
        [this] { DBGVinculo_ProdutoEditButtonClick(); });
    // Carregar_Produtos compares the current tab with this pointer to decide whether the products
    // are needed.
    tbsVinculo_Produto = vinculos.pagina;
    DBGVinculo_Produto = vinculos.grade;
    // Changing tabs does not scroll the dataset, so the products page has to be filled from here
    // when the user turns to it. Leaving the page runs the same call, which then just closes the
    // list.
    QObject::connect(pcPadrao, &QTabWidget::currentChanged, this, [this] { vx::guarded([this] { Carregar_Produtos(); }); });

    cdsCQ_Qualidade_Material.onNewRecord = [](vx::ClientDataSet &ds) {
        // A new quality starts available and without skip-lot control, stamped with the current
        // user and time. The resistance type is required too but gets no default, so the user must
        // choose one.
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
        ds.fieldByName(QStringLiteral("Qualidade_Disponivel"))->setAsString(QStringLiteral("S"));
        ds.fieldByName(QStringLiteral("Controle_de_SkipLote"))->setAsString(QStringLiteral("N"));
    };
    // Both events are needed: scrolling covers moves between rows, and opening covers the first
    // display, including an empty list, where names left on screen must be cleared.
    cdsCQ_Qualidade_Material.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    cdsCQ_Qualidade_Material.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    resize(1000, 720);
    // Opened last, so that the handlers above are already in place when the first record arrives.
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material"),
                   QStringLiteral("Select * From CQ_Qualidade_Material Where ID_Empresa = ") + empresa
                       + QStringLiteral(" Order By Descricao_Qualidade_Material"));
}

TfrmCQ_Qualidade_Material::~TfrmCQ_Qualidade_Material()
{
    // The grids are child widgets and are destroyed by the base class after the members of this
    // window are gone. Detaching the sources first makes them let go of the datasets while both
    // still exist.
    dsSubgrupos_Selecionados.setDataSet(nullptr);
    dsSubgrupos_Disponiveis.setDataSet(nullptr);
    dsVinculo_Produto.setDataSet(nullptr);
}

// Gives 0 when there is no key to work with: the dataset is closed or empty, or the key is still
// null. Callers treat anything below 1 as no saved quality.
int TfrmCQ_Qualidade_Material::Qualidade_Atual() const
{
    const vx::ClientDataSet &ds = cdsCQ_Qualidade_Material;
    if (!ds.active() || ds.isEmpty())
        return 0;
    const vx::Field *id = ds.fieldByName(QStringLiteral("ID_Qualidade_Material"));
    return id->isNull() ? 0 : int(id->asInteger());
}

// The choice fields change only while a quality is included or altered, by button or key.
void TfrmCQ_Qualidade_Material::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Yesno is true while browsing and false while a record is being included or altered, hence
    // the negation.
    for (QWidget *escolha : std::initializer_list<QWidget *>{dbcbControle_de_SkipLote, dblkpID_Tipo_Resistencia, dbcbQualidade_Disponivel})
        escolha->setEnabled(!Yesno);
}

// Saves in a fixed order: take over the pending input, stamp an alteration, run the two checks,
// let the base class save, then refresh the screen. A refused check returns before the base class
// is called, so nothing is sent and the user can correct the record.
void TfrmCQ_Qualidade_Material::btnconfirmarClick()
{
    // The checks below read the fields and not the controls, so this has to come first; a false
    // result ends the save.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsCQ_Qualidade_Material;
    // Remembered now because the dataset leaves the Insert state once the record is saved, and the
    // reread further down depends on it.
    const bool inclusao = ds.state() == vx::DataSetState::Insert;
    // Only a changed record gets the alteration stamp; a new one carries just the inclusion stamp
    // from onNewRecord.
    if (ds.state() == vx::DataSetState::Edit) {
        ds.fieldByName(QStringLiteral("ID_Resp_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Alteracao"))->setAsDateTime(vx::now());
    }
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const int chave = Qualidade_Atual();
    // Uniqueness counts only among available qualities, so an unavailable one may share its
    // description with another.
    if (ds.fieldByName(QStringLiteral("Qualidade_Disponivel"))->asString() == QLatin1String("S")) {
        // Both sides are trimmed and put in upper case: a typed "sae 1020 " becomes "SAE 1020" and
        // matches a stored " Sae 1020".
        const QString descricao = ds.fieldByName(QStringLiteral("Descricao_Qualidade_Material"))->asString().trimmed().toUpper();
        QString sentenca = QStringLiteral("Select Count(*) From CQ_Qualidade_Material Where ID_Empresa = ") + empresa
                           + QStringLiteral(" and Upper(LTrim(RTrim(Descricao_Qualidade_Material))) = ") + vx::sqlText(descricao)
                           + QStringLiteral(" and Qualidade_Disponivel = 'S'");
        // A saved quality must be left out of the count, or it would find itself and every
        // alteration would be refused as a duplicate. A new one has key 0 and no row to leave out.
        if (chave > 0)
            sentenca += QStringLiteral(" and ID_Qualidade_Material <> ") + vx::sqlNumber(chave);
        if (Select_Generico_Valor_SCQ(sentenca).trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("A qualidade que esta sendo inserida/alterada já existe. Favor verificar!!!"));
            return;
        }
    }
    // Looks only at products that are themselves available; unavailable ones may go on pointing to
    // an unavailable quality.
    if (ds.fieldByName(QStringLiteral("Qualidade_Disponivel"))->asString() == QLatin1String("N")
        && Select_Generico_Valor_SCQ(QStringLiteral("Select Count(*) From CE_Produto Where ID_Qualidade_Material = ") + vx::sqlNumber(chave)
                                     + QStringLiteral(" and Produto_Disponivel = 'S'"))
                   .trimmed()
                   .toLongLong()
               > 0) {
        vx::information(QStringLiteral("A Qualidade, que esta sendo desativada, esta vinculada à Produtos ativos. "
                                       "É necessário desativar os produtos para, posteriormente, desativar a Qualidade!!!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // On failure the method stops here, before anything rereads the list or the lists around the
    // record.
    if (!Atualizacao_OK)
        return;
    // The server gives a new quality its key: read the list again and stand on the new row
    // (found by the key the apply returned; the last row when none came back).
    if (inclusao)
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Qualidade_Material"), Qualidade_Atual() <= 0);
    // Altering a record neither scrolls nor reopens the dataset here, so the name behind the new
    // alteration stamp would stay out of date without this call.
    Mostrar_Registro();
}

// Runs for each record the user lands on and costs two list queries, up to two name queries and,
// when its page is showing, the product query.
void TfrmCQ_Qualidade_Material::Mostrar_Registro()
{
    // Skip-lot control is "S" or nothing: any other stored value reads "Não" (shown only).
    if (dbcbControle_de_SkipLote->currentIndex() < 0 && cdsCQ_Qualidade_Material.active() && !cdsCQ_Qualidade_Material.isEmpty())
        dbcbControle_de_SkipLote->setCurrentIndex(dbcbControle_de_SkipLote->indexOfValue(QStringLiteral("N")));
    Carregar_Subgrupos();
    // Turns a responsible id into a name. Without a record, or with a null id or one not above
    // zero, it returns an empty text and asks the server nothing.
    const auto nome = [this](const char *campo) {
        const vx::Field *id = cdsCQ_Qualidade_Material.active() && !cdsCQ_Qualidade_Material.isEmpty()
                                  ? cdsCQ_Qualidade_Material.fieldByName(QString::fromLatin1(campo))
                                  : nullptr;
        if (!id || id->isNull() || id->asInteger() <= 0)
            return QString();
        return Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                           + vx::sqlNumber(id->asInteger()))
            .trimmed();
    };
    // The boxes are written even when the name is empty; otherwise a quality never altered would
    // keep showing the name from the previous record.
    edtResp_Inclusao->setText(nome("ID_Resp_Inclusao"));
    edtResp_Alteracao->setText(nome("ID_Resp_Alteracao"));
    Carregar_Produtos();
}

// Runs one statement twice, and the number of link rows decides the list: 1 is selected, 0 is
// available. This relies on at most one link row per quality and subgroup, as a count of 2 would
// match neither. With no current quality the key is 0, so nothing is selected and the subgroups of
// the company all appear as available.
void TfrmCQ_Qualidade_Material::Carregar_Subgrupos()
{
    // %1: the company, %2: 1 for the subgroups linked to the quality %3, 0 for the others.
    const QString sentenca = QStringLiteral(
        "Select C.ID_Qualidade_Material_SubGrupo, E.Descricao_Grupo_Produto, C.Descr_Qualid_Mat_SubGrupo"
        "  From CQ_Qualidade_Material_SubGrupo C, CQ_Qualidade_Material_Grupo D, CE_Grupo_Produto E"
        " Where D.ID_Qualidade_Material_Grupo = C.ID_Qualidade_Material_Grupo"
        "   and E.ID_Grupo_Produto = D.ID_Grupo_Produto"
        "   and D.ID_Empresa = %1"
        "   and (Select Count(*) From CQ_Qualidade_Material_SubGrupo_Material L"
        " Where L.ID_Qualidade_Material_SubGrupo = C.ID_Qualidade_Material_SubGrupo and L.ID_Qualidade_Material = %3) = %2"
        " Order By E.Descricao_Grupo_Produto, C.Descr_Qualid_Mat_SubGrupo");
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString qualidade = vx::sqlNumber(Qualidade_Atual());
    // The three values are replaced in a single pass by placeholder number, not by position in the
    // text. Company 3 and quality 12 give "D.ID_Empresa = 3" and a count for quality 12 compared
    // with 1.
    Abrir_Lista_Qualidade(cdsSubgrupos_Selecionados, QStringLiteral("dspCQ_Qualidade_Material_SubGrupo"),
                          sentenca.arg(empresa, QStringLiteral("1"), qualidade));
    Abrir_Lista_Qualidade(cdsSubgrupos_Disponiveis, QStringLiteral("dspCQ_Qualidade_Material_SubGrupo"),
                          sentenca.arg(empresa, QStringLiteral("0"), qualidade));
}

void TfrmCQ_Qualidade_Material::btnAdicionarClick()
{
    // A new quality has no key to link to yet, and an empty list has no current row to read.
    if (Qualidade_Atual() < 1 || cdsSubgrupos_Disponiveis.isEmpty())
        return;
    // The quality goes first and the subgroup second; true links them and false, in
    // btnRemoverClick, unlinks them. This does not wait for the confirm button.
    Enviar_Vinculo_SubGrupo_Qualidade(
        Qualidade_Atual(), int(cdsSubgrupos_Disponiveis.fieldByName(QStringLiteral("ID_Qualidade_Material_SubGrupo"))->asInteger()), true,
        TOrdem_Vinculo::Qualidade_Primeiro);
    // The subgroup has moved from one list to the other, so both are read again.
    Carregar_Subgrupos();
}

void TfrmCQ_Qualidade_Material::btnRemoverClick()
{
    if (Qualidade_Atual() < 1 || cdsSubgrupos_Selecionados.isEmpty())
        return;
    // Both names are inserted in one pass, so a description that itself contains "%2" is left as
    // it is.
    if (!vx::confirm(QStringLiteral("Deseja realmente eliminar o SubGrupo de Qualidades %1 da Qualidade: %2 ?")
                         .arg(cdsSubgrupos_Selecionados.fieldByName(QStringLiteral("Descr_Qualid_Mat_SubGrupo"))->asString().trimmed(),
                              cdsCQ_Qualidade_Material.fieldByName(QStringLiteral("Descricao_Qualidade_Material"))->asString().trimmed())))
        return;
    Enviar_Vinculo_SubGrupo_Qualidade(
        Qualidade_Atual(), int(cdsSubgrupos_Selecionados.fieldByName(QStringLiteral("ID_Qualidade_Material_SubGrupo"))->asInteger()), false,
        TOrdem_Vinculo::Qualidade_Primeiro);
    Carregar_Subgrupos();
}

// Called on each record change and each tab change, so the query runs only when the user can see
// its result.
void TfrmCQ_Qualidade_Material::Carregar_Produtos()
{
    // Closed before the page test, so that products of the previous quality cannot remain in the
    // list while another page is showing.
    cdsVinculo_Produto.close();
    if (pcPadrao->currentWidget() != tbsVinculo_Produto)
        return;
    // Any stored value other than 'S', null included, reads "Não". The constant 'Editar' gives
    // each row the text for its edit column.
    const QString sentenca =
        QStringLiteral("Select ID_Produto, Descricao_Produto,"
                       " Case When Produto_Disponivel = 'S' Then 'Sim' Else 'Não' End as Produto_Disponivel, 'Editar' as Editar"
                       "  From CE_Produto Where ID_Qualidade_Material = ")
        + vx::sqlNumber(Qualidade_Atual()) + QStringLiteral(" Order By Descricao_Produto");
    Carregar_Produtos_Vinculados(cdsVinculo_Produto, sentenca);
}

void TfrmCQ_Qualidade_Material::DBGVinculo_ProdutoEditButtonClick()
{
    // An edited product may have a new description or status, or belong to another quality now, so
    // the list is read again.
    if (Editar_Produto_Vinculado(this, cdsVinculo_Produto))
        Carregar_Produtos();
}

void registerWindows_UfrmCQ_Qualidade_Material()
{
    // The name is plain text, so renaming the class does not change it; both have to be kept in
    // step.
    vx::registerWindow<TfrmCQ_Qualidade_Material>(QStringLiteral("TfrmCQ_Qualidade_Material"));
}
