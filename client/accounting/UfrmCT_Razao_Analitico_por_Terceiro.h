#pragma once
// "Razão Analítico por Cliente/Fornecedor": the entries between two dates that name a customer or
// supplier, of the current company or of every company of its group, limited to the chosen
// customers and suppliers (none: every one). "&Imprimir" checks the dates, their years and the
// month's totals, then shows TrptCT_Razao_Analitico_por_Terceiro in the preview.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

// The entries naming a third party of the companies (a number or a sub-select) between the
// days, of the CNPJ/CPF values given as stored (none: of every third party).
QString Sentenca_Razao_por_Terceiro(const QString &Filtro_de_Empresas, const QDate &Inicial, const QDate &Final, const QStringList &CNPJ_CPF);

class TfrmCT_Razao_Analitico_por_Terceiro : public QDialog {
public:
    explicit TfrmCT_Razao_Analitico_por_Terceiro(QWidget *owner = nullptr);

    vx::ClientDataSet RxMDTerceiros_Selecionados{QStringLiteral("RxMDTerceiros_Selecionados")};
    vx::DataSource dsTerceiros_Selecionados;

    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    vx::DBGrid *dbgTerceiros_Selecionados = nullptr;
    QPushButton *btnSelecionar_Terceiros = nullptr, *btnImprimir = nullptr;

    void btnSelecionar_TerceirosClick();
    void btnImprimirClick();
};
