#pragma once
// "Movimentação": the statement of one account of the current company over a period. The lines
// of finalised movements on the account, the balance before the period, the period's movement,
// the balance at its end and the account's latest balance (the server's daily balances). From it
// a movement opens, the statement prints (Trpt_Movimentacao_de_Contas), exports as a
// semicolon-separated file (behaviour 123) and takes expenses and charges ("Despesas e Taxas",
// behaviour 120). The caller sets ID_Conta, Descr_Conta and Descr_Grupo.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QByteArray>
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBGrid;
class DirectoryEdit;
} // namespace vx

class TfrmMovimentacao_de_Contas : public QDialog {
public:
    explicit TfrmMovimentacao_de_Contas(QWidget *owner = nullptr);

    int ID_Conta = 0;
    QString Descr_Conta, Descr_Grupo;
    // The balance before the period as the last search read it (0 without one), the account's
    // latest balance shown, and the export file's proposed name.
    vx::Decimal Saldo_Anterior, Saldo_Atual;
    QString Arquivo_Exportacao;

    vx::ClientDataSet cdsMovimentacao{QStringLiteral("cdsMovimentacao")};
    vx::DataSource dsMovimentacao;

    // ---- Components ----
    QLabel *lblConta = nullptr, *lblGrupo_da_Conta = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QPushButton *btnFiltrar = nullptr, *btnImprimir = nullptr, *btn_Exportacao_Extrato_CSV = nullptr, *btnLancamentos_Despesas_e_Taxas = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;
    QLabel *lblSaldo_Anterior = nullptr, *lblMovimentacao_no_Periodo = nullptr, *lblSaldo_Parcial = nullptr, *lblSaldo_Atual = nullptr;
    QGroupBox *gbArquivo_a_Ser_Gerado = nullptr;
    vx::DirectoryEdit *fneArquivo_a_Ser_Exportado = nullptr;

    // ---- Handlers ----
    void FormShow();
    void btnFiltrarClick();
    void DBGrid1DblClick();
    void btnImprimirClick();
    void btnLancamentos_Despesas_e_TaxasClick();
    void fneArquivo_a_Ser_ExportadoButtonClick();
    void btn_Exportacao_Extrato_CSVClick();

    // The export's content: the header and one line per row, the running balance chained from
    // Saldo_Anterior, each line ended by a carriage return, in the workstation's code page.
    QByteArray Conteudo_Exportacao();

protected:
    void showEvent(QShowEvent *event) override;
};
