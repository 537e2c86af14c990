/*
 * Shows one company's CIAP movements for a month and, for the movement under the cursor, its
 * documents and other credits in two read-only grids. The constructor opens the movement and grid
 * tables without rows; FormShow takes company, year and month and reopens the movements for them.
 * Each scroll of the movement table then reloads both grids through the same five-condition
 * filter. A double-click copies the movement's key into a child window, runs it modally and
 * reloads afterwards. The base class of those child windows is implemented here too, so that
 * reading, filtering and writing the key stay in one place.
 */
#include "client/tax/UfrmLF_CIAP_Movimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/tax/UfrmLF_CIAP_Movimento_Item.h"
#include "client/tax/UfrmLF_CIAP_Outros_Creditos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

using FT = vx::FieldType;
const QString kValor_Movimento_CIAP = QStringLiteral("#,###,###,##0.00");

} // namespace

// Builds the Where conditions shared by the grids here and by the two child windows, so that they
// select the same rows. With alias "A" the first condition reads "A.ID_Empresa = 1"; the values go
// in through a single arg() call, which replaces in one pass, so a percent sign inside an asset
// code is not taken for a marker.
QString Filtro_Movimento_CIAP(const QString &Alias, int ID_Empresa, int Ano, int Mes, const QString &Codigo_do_Bem,
                              const QString &ID_CIAP_Tipo_Movto)
{
    // The dot belongs to the prefix, so an empty alias leaves bare column names instead of
    // ".ID_Empresa".
    const QString a = Alias.isEmpty() ? QString() : Alias + QLatin1Char('.');
    return QStringLiteral("%1ID_Empresa = %2   and %1Ano = %3   and %1Mes = %4   and %1Codigo_do_Bem = %5   and %1ID_CIAP_Tipo_Movto = %6")
        .arg(a, vx::sqlNumber(ID_Empresa), vx::sqlNumber(Ano), vx::sqlNumber(Mes), vx::sqlText(Codigo_do_Bem), vx::sqlText(ID_CIAP_Tipo_Movto));
}

// Runs after a reopen, when the fields exist. Columns absent from a result are skipped, which lets
// one list serve both the documents, which have the item number, and the other credits, which have
// the instalment number.
void Nomear_Chave_CIAP(vx::ClientDataSet &Linhas)
{
    for (const auto &[nome, rotulo] : {std::pair{"ID_Empresa", "Empresa"}, std::pair{"Ano", "Ano"}, std::pair{"Mes", "Mês"},
                                       std::pair{"Codigo_do_Bem", "Código do Bem"}, std::pair{"ID_CIAP_Tipo_Movto", "Tipo Movimento"},
                                       std::pair{"ID_CIAP_Movto_Item", "Item"}, std::pair{"Numero_Parcela_do_ICMS", "Parcela ICMS"}})
        if (vx::Field *f = Linhas.findField(QLatin1String(nome)))
            f->setDisplayLabel(QString::fromUtf8(rotulo));
}

TfrmLF_CIAP_Movimento::TfrmLF_CIAP_Movimento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_CIAP_Movimento"));
    setWindowTitle(QStringLiteral("Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente"));
    Atalhos_Somente_Habilitados = true;
    // The types are opened before the form is built because the lookup below takes its codes and
    // descriptions from this dataset.
    Abrir_Tabela(cdsLF_CIAP_Tipo_Movto, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Tipo_Movto"),
                 QStringLiteral("Select *  From LF_CIAP_Tipo_Movto"));

    auto form = Formulario(cdsLF_CIAP_Movto);
    for (const char *chave : {"ID_Empresa", "Ano", "Mes"})
        form.field({chave, chave, FT::Integer, 0, vx::Hidden});
    auto movimento = form.row();
    movimento.edit({"Codigo_do_Bem", "Código do Bem", FT::String, 0, vx::Required});
    dblkpID_CIAP_Tipo_Movto = movimento.lookup({"ID_CIAP_Tipo_Movto", "Tipo Movimento", FT::FixedString, 0, vx::Required}, cdsLF_CIAP_Tipo_Movto,
                                               QStringLiteral("ID_CIAP_Tipo_Movto"), QStringLiteral("Descr_CIAP_Tipo_Movto"));
    dbdeData_Movto = movimento.date({"Data_Movto", "Data Movimento", FT::DateTime});
    movimento.stretch();
    // Collects the inputs that start disabled and that Habilitar_Entradas turns on together. An
    // input left out of this list would stay enabled while browsing; the asset code is one such
    // input.
    Entradas = {dblkpID_CIAP_Tipo_Movto, dbdeData_Movto};
    auto valores = form.row();
    for (const auto &[nome, rotulo] : {std::pair{"Valor_ICMS_Operacao_Propria", "ICMS Operação Própria"},
                                       std::pair{"Valor_ICMS_Subst_Tributaria", "ICMS Subst. Tributária"},
                                       std::pair{"Valor_ICMS_Sobre_Frete_CT", "Valor ICMS Frete CT"},
                                       std::pair{"Valor_ICMS_Diferencial_Aliquota", "ICMS Diferencial Alíquota"}}) {
        vx::DBCalcEdit *valor = valores.calc({nome, rotulo, FT::BCD});
        valor->setDisplayFormat(kValor_Movimento_CIAP);
        Entradas.push_back(valor);
    }
    valores.stretch();
    auto parcela = form.row();
    vx::DBEdit *numero = parcela.edit({"Numero_Parcela_do_ICMS", "Numero Parcela ICMS", FT::Integer});
    cdsLF_CIAP_Movto.fieldByName(QStringLiteral("Numero_Parcela_do_ICMS"))->setDisplayFormat(QStringLiteral("###,###"));
    vx::DBCalcEdit *valor_parcela = parcela.calc({"Valor_Parcela_ICMS_Apropriacao", "Parcela ICMS Apropriação", FT::BCD});
    valor_parcela->setDisplayFormat(kValor_Movimento_CIAP);
    parcela.stretch();
    Entradas.push_back(numero);
    Entradas.push_back(valor_parcela);
    // Runs after the last push_back, so that the whole list starts disabled until the user
    // includes or changes a movement.
    for (QWidget *w : Entradas)
        w->setEnabled(false);

    auto grades = form.layout().row();
    dsLF_CIAP_Movto_Item.setDataSet(&cdsLF_CIAP_Movto_Item);
    dbgLF_CIAP_Movto_Item = grades.add(QStringLiteral("dbgLF_CIAP_Movto_Item"), new vx::DBGrid(&dsLF_CIAP_Movto_Item), QStringLiteral("Movimento NF"));
    dbgLF_CIAP_Movto_Item->setReadOnly(true);
    dbgLF_CIAP_Movto_Item->setColumns({{QStringLiteral("Codigo_do_Bem"), QStringLiteral("Código Bem")},
                                       {QStringLiteral("ID_CIAP_Tipo_Movto"), QStringLiteral("Tipo Movto")},
                                       {QStringLiteral("ID_CIAP_Movto_Item"), QStringLiteral("Item")},
                                       {QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("Nota Fiscal de Saída")},
                                       {QStringLiteral("ID_Recebimento"), QStringLiteral("Aviso de Recebimento")}});
    dbgLF_CIAP_Movto_Item->onDoubleClick = [this] { dbgLF_CIAP_Movto_ItemDblClick(); };
    dsLF_CIAP_Outros_Creditos.setDataSet(&cdsLF_CIAP_Outros_Creditos);
    dbgLF_CIAP_Outros_Creditos =
        grades.add(QStringLiteral("dbgLF_CIAP_Outros_Creditos"), new vx::DBGrid(&dsLF_CIAP_Outros_Creditos), QStringLiteral("Outros Créditos"));
    dbgLF_CIAP_Outros_Creditos->setReadOnly(true);
    dbgLF_CIAP_Outros_Creditos->setColumns(
        {{QStringLiteral("Numero_Parcela_do_ICMS"), QStringLiteral("Parcela ICMS")},
         {QStringLiteral("Valor_Parcela_ICMS_Apropriacao"), QStringLiteral("Valor Parcela ICMS Apropriação"), 0, true, {}, kValor_Movimento_CIAP},
         {QStringLiteral("Total_Saidas_Trib_e_Exportacao"), QStringLiteral("Total Saídas Trib e Exportação"), 0, true, {}, kValor_Movimento_CIAP},
         {QStringLiteral("Total_Saidas"), QStringLiteral("Total Saídas"), 0, true, {}, kValor_Movimento_CIAP},
         {QStringLiteral("Indice_Participacao_Saidas"), QStringLiteral("Índice Participação Saídas"), 0, true, {}, QStringLiteral("#,##0.00000000")},
         {QStringLiteral("Outros_Creditos_a_ser_Apropriado"), QStringLiteral("Outros Créditos a ser Apropriado"), 0, true, {}, kValor_Movimento_CIAP}});
    dbgLF_CIAP_Outros_Creditos->onDoubleClick = [this] { dbgLF_CIAP_Outros_CreditosDblClick(); };
    // Opened with a condition no row meets: the grids get their columns at once, while the rows
    // wait for a movement to be current.
    Abrir_Tabela(cdsLF_CIAP_Movto_Item, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto_Item"),
                 QStringLiteral("Select *  From LF_CIAP_Movto_Item  Where 1 = 0"));
    Abrir_Tabela(cdsLF_CIAP_Outros_Creditos, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Outros_Creditos"),
                 QStringLiteral("Select *  From LF_CIAP_Outros_Creditos  Where 1 = 0"));

    // The month's key has no visible input, so it is written into each new row here, from the
    // values FormShow took. Without it a new movement would fall outside the month's query.
    cdsLF_CIAP_Movto.afterInsert = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(ID_Empresa);
        d.fieldByName(QStringLiteral("Ano"))->setAsInteger(Ano);
        d.fieldByName(QStringLiteral("Mes"))->setAsInteger(Mes);
    };
    cdsLF_CIAP_Movto.afterScroll = [this](vx::ClientDataSet &) { cdsLF_CIAP_MovtoAfterScroll(); };
    // Nothing until the caller has named the month (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto"), QStringLiteral("Select *  From LF_CIAP_Movto  Where 1 = 0"));
}

void TfrmLF_CIAP_Movimento::FormShow()
{
    // When the window is opened by name the inputs arrive as properties, and they must be taken
    // before the query below is built from these fields.
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "Ano", Ano);
    vx::takeProperty(this, "Mes", Mes);
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From LF_CIAP_Movto  Where ID_Empresa = %1   and Ano = %2   and Mes = %3")
                              .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(Ano), vx::sqlNumber(Mes));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsLF_CIAP_Movto, Sentenca_SQL_Atual);
    // Called directly so that the grids are loaded for the first movement whatever the reopen
    // itself triggers; for a month without movements the asset and type are empty texts.
    cdsLF_CIAP_MovtoAfterScroll();
    TfrmPadraoCadastro::FormShow();
}

// Called before the base class starts the insert or the change, so that the date input is already
// enabled when it is given the focus.
void TfrmLF_CIAP_Movimento::Habilitar_Entradas()
{
    for (QWidget *w : Entradas)
        w->setEnabled(true);
}

void TfrmLF_CIAP_Movimento::btnIncluirClick()
{
    Habilitar_Entradas();
    TfrmPadraoCadastro::btnIncluirClick();
    // The focus moves just when the form did enter editing; the base call may return without it.
    if (Editando())
        dbdeData_Movto->setFocus();
}

void TfrmLF_CIAP_Movimento::btnAlterarClick()
{
    Habilitar_Entradas();
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dbdeData_Movto->setFocus();
}

QString TfrmLF_CIAP_Movimento::Texto_Atual(const char *Campo) const
{
    // The field is read after checking that the table is open and has a row; the empty text
    // returned otherwise turns into conditions on an empty asset and type.
    return cdsLF_CIAP_Movto.active() && !cdsLF_CIAP_Movto.isEmpty() ? cdsLF_CIAP_Movto.fieldByName(QLatin1String(Campo))->asString() : QString();
}

QString TfrmLF_CIAP_Movimento::Filtro_Atual(const QString &Alias) const
{
    return Filtro_Movimento_CIAP(Alias, ID_Empresa, Ano, Mes, Texto_Atual("Codigo_do_Bem"), Texto_Atual("ID_CIAP_Tipo_Movto"));
}

void TfrmLF_CIAP_Movimento::Recarregar_Documentos()
{
    Reabrir_Tabela(cdsLF_CIAP_Movto_Item, QStringLiteral("Select *  From LF_CIAP_Movto_Item A  Where ") + Filtro_Atual(QStringLiteral("A"))
                                              + QStringLiteral(" Order By A.ID_Empresa, A.Ano, A.Mes, A.Codigo_do_Bem, A.ID_CIAP_Tipo_Movto"));
    Nomear_Chave_CIAP(cdsLF_CIAP_Movto_Item);
}

void TfrmLF_CIAP_Movimento::Recarregar_Outros_Creditos()
{
    Reabrir_Tabela(cdsLF_CIAP_Outros_Creditos, Sentenca_Outros_Creditos_CIAP(Filtro_Atual(QString())));
    Nomear_Chave_CIAP(cdsLF_CIAP_Outros_Creditos);
}

// The current movement's documents and other credits, only while browsing.
void TfrmLF_CIAP_Movimento::cdsLF_CIAP_MovtoAfterScroll()
{
    // While a movement is being typed its asset and type may be blank or half entered, and
    // filtering by them would empty the grids. They keep their rows until editing ends.
    if (Editando())
        return;
    Recarregar_Documentos();
    Recarregar_Outros_Creditos();
}

// Hands the current movement's key to a child window through its public fields and blocks until
// that window closes. The result tells the caller whether the window was shown at all, and so
// whether the grid needs a reload.
bool TfrmLF_CIAP_Movimento::Abrir_do_Movimento(TfrmLF_CIAP_Cadastro_do_Movimento &Janela)
{
    if (Editando() || !cdsLF_CIAP_Movto.active() || cdsLF_CIAP_Movto.isEmpty())
        return false;
    Janela.ID_Empresa = ID_Empresa;
    Janela.Ano = Ano;
    Janela.Mes = Mes;
    Janela.Codigo_do_Bem = Texto_Atual("Codigo_do_Bem");
    Janela.ID_CIAP_Tipo_Movto = Texto_Atual("ID_CIAP_Tipo_Movto");
    vx::showModal(Janela);
    return true;
}

void TfrmLF_CIAP_Movimento::dbgLF_CIAP_Movto_ItemDblClick()
{
    bool aberta = false;
    {
        // The inner block destroys the child window, with its dataset, before the grid is read
        // again.
        TfrmLF_CIAP_Movimento_Item item(this);
        aberta = Abrir_do_Movimento(item);
    }
    if (aberta)
        Recarregar_Documentos();
}

void TfrmLF_CIAP_Movimento::dbgLF_CIAP_Outros_CreditosDblClick()
{
    bool aberta = false;
    {
        TfrmLF_CIAP_Outros_Creditos creditos(this);
        aberta = Abrir_do_Movimento(creditos);
    }
    // Goes through the scroll handler and so refreshes both grids, whereas the documents'
    // double-click reloads its own grid alone.
    if (aberta)
        cdsLF_CIAP_MovtoAfterScroll();
}

void TfrmLF_CIAP_Cadastro_do_Movimento::Ler_Chave()
{
    // To be called at the start of a child's FormShow, before Filtro is used; the opener may have
    // set the key either in the public fields or as properties.
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "Ano", Ano);
    vx::takeProperty(this, "Mes", Mes);
    vx::takeProperty(this, "Codigo_do_Bem", Codigo_do_Bem);
    vx::takeProperty(this, "ID_CIAP_Tipo_Movto", ID_CIAP_Tipo_Movto);
}

QString TfrmLF_CIAP_Cadastro_do_Movimento::Filtro() const
{
    return Filtro_Movimento_CIAP(QString(), ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto);
}

void TfrmLF_CIAP_Cadastro_do_Movimento::Preencher_Chave(vx::ClientDataSet &Linha) const
{
    // Writes the same five columns that Filtro tests, so a new row belongs to the set the window
    // shows.
    Linha.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(ID_Empresa);
    Linha.fieldByName(QStringLiteral("Ano"))->setAsInteger(Ano);
    Linha.fieldByName(QStringLiteral("Mes"))->setAsInteger(Mes);
    Linha.fieldByName(QStringLiteral("Codigo_do_Bem"))->setAsString(Codigo_do_Bem);
    Linha.fieldByName(QStringLiteral("ID_CIAP_Tipo_Movto"))->setAsString(ID_CIAP_Tipo_Movto);
}

void registerWindows_UfrmLF_CIAP_Movimento()
{
    vx::registerWindow<TfrmLF_CIAP_Movimento>(QStringLiteral("TfrmLF_CIAP_Movimento"));
}
