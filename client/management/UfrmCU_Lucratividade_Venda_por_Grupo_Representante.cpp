/*
 * Runs the two windows that print sales profitability per representative group. The base class
 * builds the shared controls, makes the common checks and drives the printing, while each derived
 * window supplies its dataset, its select and its report. A derived constructor calls Montar,
 * which fills the lists and binds the report dataset without running any query on it. A click on
 * the print button then goes through the checks, Validar, Sentenca, the reopening of Dados() and
 * Imprimir, in that order. The representative window depends on this order, because its Validar
 * stores the choices that Sentenca and Imprimir read.
 */
#include "client/management/UfrmCU_Lucratividade_Venda_por_Grupo_Representante.h"

#include "client/management/Periodo_Empresas.h"
#include "client/management/UrptCU_Lucratividade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

using Lucratividade::Venda_por;

namespace {

// The companies of the current company's group.
QString Empresas_do_Grupo()
{
    // EA is the current company's row and G each company with the same group, the current one
    // included. The text goes into the filter as a subselect, where a single company would be a
    // plain number.
    return QStringLiteral("Select G.ID_Empresa From PG_Empresa G, PG_Empresa EA Where EA.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral(" and G.ID_Empresa_Grupo = EA.ID_Empresa_Grupo");
}

} // namespace

TfrmCU_Lucratividade_Venda_por_Grupo_Representante::TfrmCU_Lucratividade_Venda_por_Grupo_Representante(QWidget *owner, const QString &nome,
                                                                                                     const QString &titulo)
    : QDialog(owner)
{
    setObjectName(nome);
    setWindowTitle(titulo);
}

// Called from the derived constructors and not from the base one: it uses Dados(), which is pure
// virtual here and has no override to reach until the base part is constructed.
void TfrmCU_Lucratividade_Venda_por_Grupo_Representante::Montar(const std::function<void(vx::FormBuilder &)> &proprios)
{
    vx::FormBuilder form(this);
    Criar_Periodo_Empresas(form, *this).stretch();
    cbTodas_Filiais->setChecked(false); // both unticked: the current company alone
    auto listas = form.row();
    RxChkLBCE_Grupo_Produto =
        listas.group(QStringLiteral("gbGrupo_Produto"), QStringLiteral("Grupo Produto")).add(QStringLiteral("RxChkLBCE_Grupo_Produto"), new vx::ParallelListBox(1));
    RxChkLBPG_Representante_Grupo = listas.group(QStringLiteral("gbRepresentante_Grupo"), QStringLiteral("Grupo dos Representantes"))
                                        .add(QStringLiteral("RxChkLBPG_Representante_Grupo"), new vx::ParallelListBox(1));
    for (vx::ParallelListBox *lista : {RxChkLBCE_Grupo_Produto, RxChkLBPG_Representante_Grupo})
        lista->setCheckable(true);
    // The window's own controls are created here, below the shared lists and above the print
    // button, so proprios may already use the period and scope controls.
    proprios(form);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });

    // Product group 7 is kept out of the list, so it cannot be ticked for this report.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select Descricao_Grupo_Produto, ID_Grupo_Produto From CE_Grupo_Produto Where ID_Grupo_Produto <> 7 "
                                "Order By Descricao_Grupo_Produto"));
    Preencher_Lista(cdsCE_Grupo_Produto, RxChkLBCE_Grupo_Produto);
    Abrir_Tabela(cdsPG_Representante_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante_Grupo"),
                 QStringLiteral("Select Descricao_Representante_Grupo, ID_Representante_Grupo From PG_Representante_Grupo "
                                "Order By Descricao_Representante_Grupo"));
    Preencher_Lista(cdsPG_Representante_Grupo, RxChkLBPG_Representante_Grupo);
    // Only the connection and the provider are set here. The select depends on what the user
    // chooses, so it arrives with Reabrir_Tabela at printing time.
    Dados().bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal_Faturamento"));
}

void TfrmCU_Lucratividade_Venda_por_Grupo_Representante::btnImprimirClick()
{
    if (!Datas_Informadas(edtData_Inicial, edtData_Final))
        return;
    // Equal dates pass, so a period of one day can be printed; only a start later than the end is
    // refused.
    if (edtData_Inicial->date() > edtData_Final->date()) {
        vx::information(QStringLiteral("Data Final deve ser Maior que a Inicial!!!"));
        return;
    }
    if (RxChkLBCE_Grupo_Produto->checkedHidden().isEmpty()) {
        vx::information(QStringLiteral("É necessário escolher pelo menos um Grupo de Produto!"));
        return;
    }
    if (RxChkLBPG_Representante_Grupo->checkedHidden().isEmpty()) {
        vx::information(QStringLiteral("É necessário escolher pelo menos um Grupo de Representantes!"));
        return;
    }
    // Last of the checks, because an override may also store the choices for the select, which
    // must happen before Sentenca is called.
    if (!Validar())
        return;
    {
        // The block ends the life of the waiting message before the notice of no records or the
        // report can appear.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(Dados(), Sentenca());
    }
    if (Dados().isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros selecionados"));
        return;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    Imprimir(QStringLiteral("Período: ") + edtData_Inicial->date().toString(formato) + QStringLiteral(" até ")
             + edtData_Final->date().toString(formato));
}

// ---- Per group and company

TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa::TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa(QWidget *owner)
    : TfrmCU_Lucratividade_Venda_por_Grupo_Representante(owner, QStringLiteral("frmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa"),
                                                         QStringLiteral("Lucratividade - Venda por Grupo Representante + Empresa"))
{
    // This window has no controls of its own, but the call is still needed: it creates the shared
    // ones, fills the lists and binds the dataset.
    Montar([](vx::FormBuilder &) {});
}

QString TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa::Sentenca() const
{
    Lucratividade::Filtro_Venda f;
    f.Data_Inicial = edtData_Inicial->date();
    f.Data_Final = edtData_Final->date();
    f.Grupos_Produto = Marcados(RxChkLBCE_Grupo_Produto);
    f.Grupos_de_Representantes = Marcados(RxChkLBPG_Representante_Grupo);
    // The group scope is tested first and wins if both boxes are ticked. With company 3 current
    // and neither ticked, the filter is just 3; with a box ticked it is a subselect that yields
    // the identifiers.
    if (cbTodas_Filiais->isChecked())
        f.Empresas = Empresas_do_Grupo();
    else if (cbTodas_Empresas->isChecked())
        f.Empresas = QStringLiteral("Select G.ID_Empresa From PG_Empresa G Where G.Empresa_Disponivel = 'S'");
    else
        f.Empresas = vx::sqlNumber(frmMain->Empresa_Atual);
    return Lucratividade::Sentenca_Venda_por_Grupo(Venda_por::Empresa, f);
}

void TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa::Imprimir(const QString &Periodo)
{
    TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa relatorio(this);
    // The report reads through a cursor cloned from the dataset just opened, so the query is not
    // run again. The report is a local object, so all it needs must be set before Visualizar.
    relatorio.cdsCUrpt_Mensal_Faturamento.cloneCursor(cdsCU_Lucr_Venda_por_Grupo_Representante_Empresa, true, false);
    relatorio.Periodo = Periodo;
    relatorio.Visualizar();
}

// ---- Per group and representative

TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr(QWidget *owner)
    : TfrmCU_Lucratividade_Venda_por_Grupo_Representante(owner, QStringLiteral("frmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr"),
                                                         QStringLiteral("Lucratividade - Venda por Grupo Representante + Representante"))
{
    // Montar runs this function before it returns, so the pointers set in it are valid for the
    // connections and the list loading below.
    Montar([this](vx::FormBuilder &form) {
        auto linha = form.row();
        RxChkLBPG_Empresa = linha.group(QStringLiteral("gbEmpresas"), QStringLiteral("Empresas"))
                                .add(QStringLiteral("RxChkLBPG_Empresa"), new vx::ParallelListBox(1));
        RxChkLBPG_Empresa->setCheckable(true);
        auto opcoes = form.row();
        chbImprimir_Detalhes = opcoes.add(QStringLiteral("chbImprimir_Detalhes"), new QCheckBox(QStringLiteral("Exibir Detalhes por Empresa")));
        cbOrdenar_por_Margem = opcoes.add(QStringLiteral("cbOrdenar_por_Margem"), new QCheckBox(QStringLiteral("Ordenar por Margem")));
        opcoes.stretch();
    });
    // A choice of one's own in the list leaves both scopes.
    connect(RxChkLBPG_Empresa, &QListWidget::itemClicked, this, [this] {
        cbTodas_Filiais->setChecked(false);
        cbTodas_Empresas->setChecked(false);
    });
    // The signal is clicked, which only the user's action raises. The setChecked calls above
    // therefore do not come back here and reload the list over the ticks just made. Unticking a
    // box leaves the list as it is.
    connect(cbTodas_Filiais, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            Carregar_Lista_Empresas(true);
    });
    connect(cbTodas_Empresas, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            Carregar_Lista_Empresas(false);
    });
    // The list starts with the group's companies although both boxes are unticked. In this window
    // the ticks in the list decide which companies are read; the boxes only choose what is loaded
    // into it.
    Carregar_Lista_Empresas(true);
}

void TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Carregar_Lista_Empresas(bool Somente_do_Grupo)
{
    QString sql = QStringLiteral("Select Nome_Fantasia_Empresa, ID_Empresa From PG_Empresa Where Empresa_Disponivel = 'S'");
    if (Somente_do_Grupo)
        sql += QStringLiteral(" and ID_Empresa_Grupo = (Select EA.ID_Empresa_Grupo From PG_Empresa EA Where EA.ID_Empresa = ")
               + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(")");
    sql += QStringLiteral(" Order By ID_Empresa_Grupo, Nome_Fantasia_Empresa");
    // The first call, from the constructor, finds no connection and has to name the server and the
    // provider. Later calls only exchange the select. Either way the list is filled again, so
    // ticks set by hand are not kept.
    if (cdsPG_Empresa.connection())
        Reabrir_Tabela(cdsPG_Empresa, sql);
    else
        Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"), sql);
    Preencher_Lista(cdsPG_Empresa, RxChkLBPG_Empresa);
}

bool TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Validar()
{
    // An empty company choice would leave the select without a company to read.
    if (RxChkLBPG_Empresa->checkedHidden().isEmpty()) {
        vx::information(QStringLiteral("É necessário escolher pelo menos uma Empresa!"));
        return false;
    }
    // The choices are stored once so that the select and the report use the same ones. Companies 2
    // and 5 ticked give "2,5".
    Grupos_Produto_Selecionados = Marcados(RxChkLBCE_Grupo_Produto);
    Grupos_de_Representantes_Selecionados = Marcados(RxChkLBPG_Representante_Grupo);
    ID_Empresa_Selecionadas = Marcados(RxChkLBPG_Empresa);
    return true;
}

// Reads the strings stored by Validar and not the lists, so it needs a successful Validar first;
// before that they are empty.
QString TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Sentenca() const
{
    Lucratividade::Filtro_Venda f;
    f.Data_Inicial = edtData_Inicial->date();
    f.Data_Final = edtData_Final->date();
    f.Grupos_Produto = Grupos_Produto_Selecionados;
    f.Grupos_de_Representantes = Grupos_de_Representantes_Selecionados;
    f.Empresas = ID_Empresa_Selecionadas;
    f.Ordenar_por_Margem = cbOrdenar_por_Margem->isChecked();
    return Lucratividade::Sentenca_Venda_por_Grupo(Venda_por::Representante, f);
}

void TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Imprimir(const QString &Periodo)
{
    TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr relatorio(this);
    relatorio.cdsCUrpt_Mensal_Faturamento.cloneCursor(cdsCU_Lucr_Venda_por_Grupo_Representante_e_Representante, true, false);
    relatorio.Periodo = Periodo;
    // The report receives the criteria besides the rows: the product groups and companies as
    // Validar stored them, and the period from the date controls.
    relatorio.Grupos_Produto_Selecionados = Grupos_Produto_Selecionados;
    relatorio.ID_Empresa_Selecionadas = ID_Empresa_Selecionadas;
    relatorio.Data_Inicial = edtData_Inicial->dateTime();
    relatorio.Data_Final = edtData_Final->dateTime();
    relatorio.Imprimir_Detalhes = chbImprimir_Detalhes->isChecked();
    relatorio.Visualizar();
}

void registerWindows_UfrmCU_Lucratividade_Venda_por_Grupo_Representante()
{
    // The text is the key by which the window is opened by name, so it has to match what callers
    // pass to the registry.
    vx::registerWindow<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa>(
        QStringLiteral("TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa"));
    vx::registerWindow<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr>(
        QStringLiteral("TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr"));
}
