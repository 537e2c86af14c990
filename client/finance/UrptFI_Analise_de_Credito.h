#pragma once
// "Relatório de Análise de Crédito": the credit-analysis query's list as the grid orders it, A4
// landscape, the status and, with an initial date, the period of inclusion in the page header.

#include <QDate>
#include <QString>

#include <memory>

class QWidget;

namespace vx {
class ClientDataSet;
}
namespace vx::report {
class Report;
}

class TrptFI_Analise_de_Credito {
public:
    TrptFI_Analise_de_Credito(vx::ClientDataSet &Analises, const QString &Status);

    QDate Data_Inicial, Data_Final; // invalid: none

    std::unique_ptr<vx::report::Report> Relatorio() const;
    // The preview, maximised and at the page's width.
    void Visualizar(QWidget *Dono) const;

private:
    vx::ClientDataSet &analises_;
    QString status_;
};
