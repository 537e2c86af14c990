#pragma once
// "Impressão de Evento de Carta de Correção Eletrônica": one registered correction letter (A4
// portrait) with its event, the NF-e it corrects, issuer, addressee and the NF-e's current
// situation, under the legal conditions of use.
//
//   TrptFA_Impressao_Evento_CCe relatorio(owner);
//   relatorio.Abrir(serie, nota, carta);   // the letter in status 3, or an empty report
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptFA_Impressao_Evento_CCe {
public:
    explicit TrptFA_Impressao_Evento_CCe(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Nota_Fiscal_Carta_Correcao_Impressao{QStringLiteral("cdsFA_Nota_Fiscal_Carta_Correcao_Impressao")};
    vx::report::Report qrpEvento_CCe;

    void Abrir(int ID_Serie, int ID_Nota_Fiscal, int ID_Carta_Correcao);
    void Visualizar();

private:
    void Montar_Relatorio();

    QWidget *owner_;
    vx::report::DataSetRows linhas_{cdsFA_Nota_Fiscal_Carta_Correcao_Impressao};
};
