/*
 * Prints the depreciation movements of one month for the assets of the current company. The
 * constructor opens the lists of years and months but only binds the movement dataset; choosing a
 * year clears the month and reloads its list. The print button builds the select from both lists,
 * reopens the movement dataset with it and gives the report a cursor on the result, or tells the
 * user that the period has nothing.
 */
#include "client/assets/UfrmAF_Relatorio_Valores_Depreciados_Periodo.h"

#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/assets/UrptAF_Relatorio_Valores_Depreciados_Periodo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDate>
#include <QPushButton>

TfrmAF_Relatorio_Valores_Depreciados_Periodo::TfrmAF_Relatorio_Valores_Depreciados_Periodo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAF_Relatorio_Valores_Depreciados_Periodo"));
    setWindowTitle(QStringLiteral("Relatório de Valores Depreciados por Período"));

    const QString modulo = QStringLiteral("SCT");
    Abrir_Tabela(cdsCT_Ano, modulo, QStringLiteral("dspCT_Ano"), QStringLiteral("Select Ano  From CT_Ano  Where Disponivel = 'S'  Order By Ano"));
    // No year is chosen yet, so the months are opened for year 0; dblkpAnoChange puts the chosen
    // year in its place.
    Abrir_Tabela(cdsCT_Ano_Mes, modulo, QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(0));
    // Bound without a select, which is only known at print time, when btnImprimirClick reopens it.
    cdsAF_Ativo_Fixo_Movimento.bind(frmMain->Conexao(), modulo, QStringLiteral("dspAF_Ativo_Fixo_Movimento"));

    vx::FormBuilder form(this);
    auto linha = form.row();
    dblkpAno = Lista_Ativo(linha, QStringLiteral("Ano"), QStringLiteral("dblkpAno"), cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    dblkpAno->onChange = [this] { dblkpAnoChange(); };
    dblkpMes = Lista_Ativo(linha, QStringLiteral("Mês"), QStringLiteral("dblkpMes"), cdsCT_Ano_Mes, QStringLiteral("Mes"),
                           QStringLiteral("Nome_do_Mes"));
    linha.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setDefault(true);
}

void TfrmAF_Relatorio_Valores_Depreciados_Periodo::dblkpAnoChange()
{
    // The month goes first, so that one picked under the previous year does not stay chosen
    // against the new list.
    dblkpMes->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsCT_Ano_Mes, Sentenca_Meses_Contabeis(int(Chave_Lista_Ativo(dblkpAno))));
}

QString TfrmAF_Relatorio_Valores_Depreciados_Periodo::Sentenca_Relatorio() const
{
    namespace Tipo = vx::domain::Tipo_Movimento_Ativo;
    // A month of 0 makes the date invalid, which is what the test below relies on. Year 2024 and
    // month 2 give 2024-02-01; one month on and one day back is 2024-02-29, so month lengths, leap
    // years and the turn of the year need no case of their own.
    const QDate inicio(int(Chave_Lista_Ativo(dblkpAno)), int(Chave_Lista_Ativo(dblkpMes)), 1);
    // Without a month the period matches no movement.
    const QString periodo = inicio.isValid() ? QStringLiteral("M.Data_do_Movimento >= %1    and M.Data_do_Movimento <= %2")
                                                   .arg(vx::sqlDate(inicio), vx::sqlPeriodEnd(inicio.addMonths(1).addDays(-1)))
                                             : QStringLiteral("1 = 0");
    // One row for each depreciation movement, with its asset's data repeated. The inner joins
    // leave out a movement whose asset has no product, subgroup or group, while a missing
    // department only gives an empty text. The sums get no cutoff date here, unlike those of
    // TfrmAF_Relatorio_de_Ativo_Fixo, so the chosen month limits the movements listed and not the
    // current value.
    return QStringLiteral("Select M.*, P.Descricao_Produto, G.Descricao_Grupo_Ativo_Fixo, S.Descricao_SubGrupo_Ativo_Fixo,"
                          " IsNull(D.Descricao_Departamento, '') as Descricao_Departamento, A.Propriedade_Atual, A.Identificador,"
                          " A.Data_Aquisicao, Cast(IsNull(A.Valor_Aquisicao, 0) as decimal(18,2)) as Valor_Aquisicao,"
                          " Cast(%1 - %2 as decimal(18,2)) as Valor_Atual_do_Bem"
                          "  From AF_Ativo_Fixo_Movimento M"
                          "  Inner Join AF_Ativo_Fixo A On A.ID_Ativo_Fixo = M.ID_Ativo_Fixo"
                          "  Inner Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                          "  Inner Join AF_SubGrupo S On S.ID_SubGrupo_Ativo_Fixo = A.ID_SubGrupo_Ativo_Fixo"
                          "  Inner Join AF_Grupo G On G.ID_Grupo_Ativo_Fixo = S.ID_Grupo_Ativo_Fixo"
                          "  Left Join AF_Departamento D On D.ID_Departamento = A.ID_Departamento"
                          "  Where M.ID_AF_Tipo_Movimento = %3    and A.ID_Empresa = %4    and %5"
                          "  Order By P.Descricao_Produto, A.Identificador")
        .arg(Soma_Movimentos_Ativo(Tipo::Entradas), Soma_Movimentos_Ativo(Tipo::Saidas), vx::sqlNumber(Tipo::Depreciacao),
             vx::sqlNumber(frmMain->Empresa_Atual), periodo);
}

void TfrmAF_Relatorio_Valores_Depreciados_Periodo::btnImprimirClick()
{
    // Reopened at each click, so the select follows the lists as they stand now. The 1 = 0
    // condition of an incomplete choice ends in the message below.
    Reabrir_Tabela(cdsAF_Ativo_Fixo_Movimento, Sentenca_Relatorio());
    if (cdsAF_Ativo_Fixo_Movimento.isEmpty()) {
        vx::information(QStringLiteral("Não existem Ativos Fixos Depreciados no período"));
        return;
    }
    // The report is a local object and reads through a cursor cloned from the dataset just filled,
    // so it needs no select of its own. The source is a member of the window and outlives it.
    TrptAF_Relatorio_Valores_Depreciados_Periodo relatorio(this);
    relatorio.cdsAF_Ativo_Fixo_Movimento.cloneCursor(cdsAF_Ativo_Fixo_Movimento, true, false);
    relatorio.Visualizar();
}

void registerWindows_UfrmAF_Relatorio_Valores_Depreciados_Periodo()
{
    vx::registerWindow<TfrmAF_Relatorio_Valores_Depreciados_Periodo>(QStringLiteral("TfrmAF_Relatorio_Valores_Depreciados_Periodo"));
}
