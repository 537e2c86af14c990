#pragma once
// "Impressao do Fluxo de Caixa": the cash-flow workbook of the current company's group for one
// month, from the data-warehouse rows of one processing date (the base date): one column per
// credit or payment date, one row per kind of receipt and of expense, their totals, the net
// result and the running balance from the typed opening balance. Saved as "Fluxo de Caixa.xlsx"
// in the system folder and handed to the desktop; the window then closes.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QPushButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
class XlsxSheet;
} // namespace vx

class TfrmFI_Fluxo_de_Caixa : public QDialog {
public:
    explicit TfrmFI_Fluxo_de_Caixa(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsDatas_do_Fluxo_de_Caixa{QStringLiteral("cdsDatas_do_Fluxo_de_Caixa")};
    vx::ClientDataSet cdsItens_do_Fluxo_de_Caixa{QStringLiteral("cdsItens_do_Fluxo_de_Caixa")};

    vx::DBDateEdit *edtData_Base = nullptr;
    vx::DBLookupComboBox *dblkpAno = nullptr;
    vx::DBLookupComboBox *dblkpMes = nullptr;
    vx::DBCalcEdit *edtSaldo_Inicial = nullptr;
    QPushButton *btnImprimir = nullptr;

    // The first and last day the workbook covers.
    QDate Periodo_Inicial, Periodo_Final;

    void edtData_BaseChange();
    void dblkpAnoChange();
    void btnImprimirClick();

    // Writes the sheet of the period (the datasets are opened here).
    void Preencher_Planilha_Fluxo_de_Caixa(vx::XlsxSheet &Planilha);

private:
    void Gerar_Planilha_Fluxo_de_Caixa();
    // The rows of the base date and the period, under the group of the current company.
    QString Condicao_Fluxo_de_Caixa() const;
    // The rows of the companies of the current company's group (" and ...").
    static QString Condicao_Grupo();
    // One section's lines from Linha on; returns the row of its total.
    int Preencher_Secao(vx::XlsxSheet &Planilha, const QString &Secao, int Linha, const QList<QDate> &Datas);
    static void Formatar_Celula_Numero(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha);
    static void Formatar_Celula_Negrito(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha);
};
