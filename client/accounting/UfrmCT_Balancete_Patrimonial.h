#pragma once
// "Balancete Patrimonial": the trial balance of one accounting month, or of a date range within
// a year, of the current company, its group or every company, limited to account groups or to
// chosen accounts. The window checks the choices and the month's totals, asks the server for
// the balances ("processar_balancete_patrimonial") and prints its reply with
// TrptCT_Balancete_Patrimonial; after the preview it closes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Balancete_Patrimonial : public QDialog {
public:
    explicit TfrmCT_Balancete_Patrimonial(QWidget *owner = nullptr);

    // The company ids of the last run, joined.
    QString Empresas_a_Serem_Filtradas;

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet RxMDCT_Contas_Selecionadas{QStringLiteral("RxMDCT_Contas_Selecionadas")};
    vx::DataSource dsCT_Contas_Selecionadas;

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr, *cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas = nullptr;
    QCheckBox *cbSomente_Contas_de_Lancamento = nullptr, *cbContas_de_Resultado_com_Saldo_Zerado = nullptr;
    QCheckBox *cbConta_Contabil_Referenciada = nullptr, *cbDetalhar_Balancete_por_Centro_de_Custo = nullptr;
    QCheckBox *cbIgnorar_Lanctos_de_Encerramento_do_Exercicio = nullptr;
    QCheckBox *cbAtivo = nullptr, *cbPassivo = nullptr, *cbReceitas = nullptr, *cbDespesas = nullptr, *cbTransitorias = nullptr,
              *cbAuxiliares = nullptr;
    vx::DBGrid *dbgContas_Selecionadas = nullptr;
    QPushButton *btnSelecionar_Contas = nullptr, *btnImprimir = nullptr;

    void edtData_InicialChange();
    void btnSelecionar_ContasClick();
    void btnImprimirClick();

private:
    QList<QCheckBox *> grupos_;
};
