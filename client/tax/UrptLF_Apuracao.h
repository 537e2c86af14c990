#pragma once
// "Registro de Apuração": one assessment printed as the page of the assessment book, A4
// portrait: the company's heading, the page number and the period, then the seventeen lines
// with the itemised adjustments under their lines ("Coluna Auxiliar") and each line's amount
// ("Somas"; an item section's total on its last item).
//
//   TrptLF_Apuracao rpt(owner);
//   rpt.Sentenca_SQL = "Select * From LF_Apuracao Where ID_LF_Apuracao = 12";
//   rpt.Folha_a_Ser_Impressa = "7";
//   rpt.Nome_Estado_a_Ser_Impresso = "São Paulo";
//   rpt.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <memory>

class QWidget;

class TrptLF_Apuracao {
public:
    explicit TrptLF_Apuracao(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    QString Folha_a_Ser_Impressa;
    QString Nome_Estado_a_Ser_Impresso;

    vx::ClientDataSet cdsLF_Apuracao{QStringLiteral("cdsLF_Apuracao")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Outros_Debitos{QStringLiteral("cdsLF_Apuracao_Item_Outros_Debitos")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Estornos_de_Creditos{QStringLiteral("cdsLF_Apuracao_Item_Estornos_de_Creditos")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Outros_Creditos{QStringLiteral("cdsLF_Apuracao_Item_Outros_Creditos")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Estorno_de_Debito{QStringLiteral("cdsLF_Apuracao_Item_Estorno_de_Debito")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Deducoes{QStringLiteral("cdsLF_Apuracao_Item_Deducoes")};
    vx::ClientDataSet cdsLF_Apuracao_Item_Debitos_Especiais{QStringLiteral("cdsLF_Apuracao_Item_Debitos_Especiais")};

    // Opens the assessment with Sentenca_SQL (its items follow it).
    void Abrir();
    // The report of the current assessment.
    std::unique_ptr<vx::report::Report> Montar();
    // The preview, from which the user prints or saves the page as PDF.
    void Visualizar();

private:
    vx::ClientDataSet &Itens(int tipo);
    void Reabrir_Itens();
    QWidget *owner_;
    vx::report::TableRows linhas_;
};
