#pragma once
// The trial balance report ("Relatório de Balancete Patrimonial", A4 portrait): one line per
// account of the server's reply, in its order, with the opening balance, the debits, the
// credits and the final balance by the account's nature; totalling accounts in bold; under each
// account, optionally, its month's debits and credits per cost centre. The window
// TfrmCT_Balancete_Patrimonial fills the rows and the public fields before the preview.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptCT_Balancete_Patrimonial {
public:
    explicit TrptCT_Balancete_Patrimonial(QWidget *owner = nullptr);

    // ---- Public fields ----
    int Ano_Selecionado = 0;
    int Mes_Selecionado = 0;
    QString Empresas_Selecionadas = QStringLiteral("0"); // the company ids, joined
    bool Somente_Contas_de_Lancamento = false;
    bool Listar_Contas_Referenciadas = false;
    bool Detalhar_Balancete_por_Centro_de_Custo = false;
    QString Empresa;  // the company heading
    QString Periodo;  // the period label

    // The rows: ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
    // Lancamento_ou_Totalizadora, Saldo_Inicial, Total_de_Debitos, Total_de_Creditos, ECD_COD_CTA_REF.
    vx::ClientDataSet RxMDBalancete_Patrimonial_Relatorio{QStringLiteral("RxMDBalancete_Patrimonial_Relatorio")};
    vx::ClientDataSet cdsBalancete_Por_Centro_de_Custo{QStringLiteral("cdsBalancete_Por_Centro_de_Custo")};
    vx::report::Report qrpBalancete_Patrimonial;

    // The final balance of a row: D opening + debits − credits, C opening + credits − debits;
    // empty for another type.
    static QString Saldo_Final(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos, const vx::Decimal &Creditos);

    vx::report::PageModel Paginas();
    void Visualizar();

    // The cost-centre sums of the account's month (the band's rows).
    void Abrir_Centros_de_Custo(const QString &ID_Conta_Contabil);

private:
    void Preparar();
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    vx::report::DataSetRows centros_;
    vx::report::SubDetail *centros_de_custo_ = nullptr;
    QDateTime emissao_;
};
