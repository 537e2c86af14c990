/*
 * Collects a period, a company scope and a choice of accounts, turns them into one select over the
 * chart of accounts and its monthly balances, and hands that select to a preview report. The
 * constructor fills an in-memory dataset and widgets; the print handler reads them afresh on each
 * click. Checks run in a fixed order, and each failure ends the click before the select is built.
 * The merge flag, company filter and dates shape both the select and the report, so they are read
 * once and passed to both.
 */
#include "client/accounting/UfrmCT_Razao_Analitico.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/Selecao_de_Contas.h"
#include "client/accounting/UrptCT_Razao_Analitico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCT_Razao_Analitico::TfrmCT_Razao_Analitico(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Razao_Analitico"));
    setWindowTitle(QStringLiteral("Razão Analítico"));
    // The fields have to exist before the data source and the grid below are attached to the
    // dataset.
    Criar_Contas_Selecionadas(RxMDCT_Contas_Selecionadas);
    dsCT_Contas_Selecionadas.setDataSet(&RxMDCT_Contas_Selecionadas);

    vx::FormBuilder form(this);
    auto selecao = form.row();
    btnSelecionar_Contas = selecao.button(QStringLiteral("btnSelecionar_Contas"), QStringLiteral("Selecionar Contas"), [this] { btnSelecionar_ContasClick(); });
    selecao.stretch();
    dbgContas_Selecionadas =
        form.add(QStringLiteral("dbgContas_Selecionadas"), new vx::DBGrid(&dsCT_Contas_Selecionadas), QStringLiteral("Contas Selecionadas"));
    dbgContas_Selecionadas->setReadOnly(true);
    Montar_Datas_dos_Lancamentos(form, edtData_Inicial, edtData_Final);
    auto opcoes = form.row();
    cbTodas_as_Filiais = Caixa_de_Opcao(opcoes, QStringLiteral("cbTodas_as_Filiais"), QStringLiteral("&Todas as Filiais"));
    cbImprimir_Contas_sem_Movimento =
        Caixa_de_Opcao(opcoes, QStringLiteral("cbImprimir_Contas_sem_Movimento"), QStringLiteral("Imprimir Contas sem Movimento"));
    opcoes.stretch();
    // Comes after the selection button is created, because the button's pointer is passed on here.
    // The returned check boxes are kept in Grupos, which Grupos_Marcados reads when printing.
    Grupos = Montar_Grupos_de_Conta(form, this, btnSelecionar_Contas, RxMDCT_Contas_Selecionadas);
    auto botoes = form.row();
    cbNao_Quebrar_por_Empresa = Caixa_de_Opcao(botoes, QStringLiteral("cbNao_Quebrar_por_Empresa"), QStringLiteral("Não efetuar quebra por empresa"));
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmCT_Razao_Analitico::btnSelecionar_ContasClick()
{
    Acrescentar_Contas_da_Procura(this, RxMDCT_Contas_Selecionadas, false);
}

void TfrmCT_Razao_Analitico::btnImprimirClick()
{
    // 1.
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o Período dos Lancamentos"));
        return;
    }
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    // 2.
    const QString filtro = Filtro_de_Empresas(cbTodas_as_Filiais->isChecked());
    // Built from the same check box as the filter, so the heading names the scope that is really
    // selected.
    const QString nome = Empresas_no_Cabecalho(cbTodas_as_Filiais->isChecked());
    // 3.
    const QStringList grupos = Grupos_Marcados(Grupos);
    const QStringList contas = Codigos_das_Contas(RxMDCT_Contas_Selecionadas);
    // With both lists empty the select would end in "In ()", which SQL Server rejects, so one
    // group or one account is the minimum.
    if (grupos.isEmpty() && contas.isEmpty()) {
        vx::information(QStringLiteral("É obrigatória a seleção de pelo menos uma Conta Contábil!"));
        return;
    }
    // 4.
    if (!Anos_das_Datas_Disponiveis(edtData_Inicial, edtData_Final))
        return;
    // 5. Every company of the filter needs the initial month's balances.
    if (!Saldos_do_Mes_nas_Empresas(filtro, inicial))
        return;
    // 6. to 8. Merged, the companies' rows of an account, description and nature become one row.
    const bool juntar = cbNao_Quebrar_por_Empresa->isChecked();
    // One text serves both layouts: merged, the company columns become constants and the balance a
    // sum; otherwise they are plain columns. Only the year and month of the first date choose the
    // balance row: 10/03/2024 looks for Ano 2024 and Mes 3. All values go into a single arg call,
    // so a "%1" inside the company name would not be replaced again.
    QString sql = QStringLiteral("Select A.ID_Conta_Contabil,  %1 As ID_Empresa,  %2 As Saldo_Inicial,  A.Descricao_Conta_Contabil,"
                                 "  A.Tipo_de_Conta_Contabil,  %3 As Razao_Social_Empresa,  %4 As CNPJ_Empresa"
                                 "  From CT_Plano_Conta A, CT_Ano_Mes_Saldo S, PG_Empresa E"
                                 "  Where A.ID_Empresa In (%5)    and S.ID_Empresa = A.ID_Empresa    and S.ID_Conta_Contabil = A.ID_Conta_Contabil"
                                 "    and S.Ano = %6    and S.Mes = %7    and E.ID_Empresa = A.ID_Empresa")
                      .arg(juntar ? QStringLiteral("0") : QStringLiteral("A.ID_Empresa"),
                           juntar ? QStringLiteral("Sum(S.Saldo_Inicial)") : QStringLiteral("S.Saldo_Inicial"),
                           juntar ? vx::sqlText(nome) : QStringLiteral("E.Razao_Social_Empresa"),
                           juntar ? QStringLiteral("''") : QStringLiteral("E.CNPJ_Empresa"), filtro, vx::sqlNumber(inicial.year()),
                           vx::sqlNumber(inicial.month()));
    // The account list counts only when no group is ticked; with a group ticked, the groups alone
    // decide.
    if (!contas.isEmpty() && grupos.isEmpty())
        sql += QStringLiteral("    and A.ID_Conta_Contabil In (%1)").arg(Lista_Quotada(contas));
    else
        sql += QStringLiteral("    and A.ID_Plano_Conta_Grupo In (%1)").arg(grupos.join(QStringLiteral(", ")));
    // Exists keeps an account with at least one entry in the period without multiplying its row,
    // as a join to CT_Lancamento would, which would also inflate the summed balance.
    if (!cbImprimir_Contas_sem_Movimento->isChecked())
        sql += QStringLiteral("    and Exists (Select 1  From CT_Lancamento L  Where L.ID_Empresa = A.ID_Empresa    and L.ID_Conta_Contabil = A.ID_Conta_Contabil"
                              "    and L.Data_do_Lancamento >= %1    and L.Data_do_Lancamento <= %2)")
                   .arg(vx::sqlDate(inicial), vx::sqlPeriodEnd(final_));
    // Balances of 100 and 250 for the same account in two companies give one row of 350, but two
    // rows if the descriptions differ. The constant columns need no place in Group By. Unmerged,
    // ordering by company first keeps each company's accounts together.
    if (juntar)
        sql += QStringLiteral("  Group By A.ID_Conta_Contabil, A.Descricao_Conta_Contabil, A.Tipo_de_Conta_Contabil"
                              "  Order By A.ID_Conta_Contabil, A.Descricao_Conta_Contabil");
    else
        sql += QStringLiteral("  Order By A.ID_Empresa, A.ID_Conta_Contabil");
    // 9.
    TrptCT_Razao_Analitico relatorio(this);
    // These are the very values the select was built from, so the report and its account list
    // agree on merging, companies and period.
    relatorio.Nao_Quebrar_Relatorio_por_Empresa = juntar;
    relatorio.Filtro_de_Empresas = filtro;
    relatorio.Nome_da_Empresa_no_Relatorio = nome;
    relatorio.Data_Lancamento_Inicial = inicial;
    relatorio.Data_Lancamento_Final = final_;
    relatorio.Abrir(sql);
    if (Razao_com_Linhas(relatorio.cdsContas))
        relatorio.Visualizar();
}

// The name given here is the key by which WindowRegistry finds the window, so it must match the
// text callers use.
void registerWindows_UfrmCT_Razao_Analitico()
{
    vx::registerWindow<TfrmCT_Razao_Analitico>(QStringLiteral("TfrmCT_Razao_Analitico"));
}
