#pragma once
// The profitability reports of the monthly billing costs, A4 landscape, fed a clone of their
// window's rows (no second query):
//   - TrptCU_Lucratividade_Cliente: per operation type and company, one line per customer;
//   - TrptCU_Lucratividade_Cliente_Lote: per company and customer, one line per invoice item and
//     lot with unit and total values, and, with Detalhar_Impressao_Processo, the processes of
//     each item under it;
//   - TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente: per company and type, customer,
//     one line per customer material code.
// A margin whose divisor is zero prints empty.
//
//   TrptCU_Lucratividade_Cliente form(owner);
//   form.cdsCUrpt_Mensal_Faturamento.cloneCursor(window.cdsCU_Mensal_Faturamento, true, false);
//   form.Periodo = "Período: 01/05/2024 até 31/05/2024";
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QVariant>

class QWidget;

namespace Lucratividade {
// Line margin %: on cost for "Venda", on the net sale for any other type; empty (null) when
// its divisor is zero.
QVariant Margem_Percentual(const QString &Tipo_de_Operacao, const vx::Decimal &Liquido, const vx::Decimal &Custo);
// Margin on cost of sums; empty when there is no cost.
QVariant Margem_sobre_Custo(const vx::Decimal &Liquido, const vx::Decimal &Custo);
} // namespace Lucratividade

class TrptCU_Lucratividade {
public:
    virtual ~TrptCU_Lucratividade() = default;

    QString Periodo; // "Período: dd/mm/yyyy até dd/mm/yyyy"
    vx::ClientDataSet cdsCUrpt_Mensal_Faturamento{QStringLiteral("cdsCUrpt_Mensal_Faturamento")};
    vx::report::Report qrptCU_Lucratividade;

    // The report built for the rows now in the dataset.
    vx::report::Report &Montar();
    // The preview (with its PDF export).
    void Visualizar();

protected:
    TrptCU_Lucratividade(QWidget *owner, const QString &Titulo, const QString &Cabecalho);
    virtual void Montar_Bandas(vx::report::Report &r, double largura) = 0;

    QWidget *owner_;
    vx::report::DataSetRows rows_;

private:
    QString titulo_, cabecalho_;
    bool montado_ = false;
};

class TrptCU_Lucratividade_Cliente : public TrptCU_Lucratividade {
public:
    explicit TrptCU_Lucratividade_Cliente(QWidget *owner = nullptr);

protected:
    void Montar_Bandas(vx::report::Report &r, double largura) override;
};

class TrptCU_Lucratividade_Cliente_Lote : public TrptCU_Lucratividade {
public:
    explicit TrptCU_Lucratividade_Cliente_Lote(QWidget *owner = nullptr);

    bool Detalhar_Impressao_Processo = false;
    vx::ClientDataSet cdsCUMensal_Faturamento_por_Processo{QStringLiteral("cdsCUMensal_Faturamento_por_Processo")};

    // The process rows of the current line's invoice item.
    void Abrir_Processos();

protected:
    void Montar_Bandas(vx::report::Report &r, double largura) override;

private:
    vx::report::DataSetRows processos_;
};

class TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente : public TrptCU_Lucratividade {
public:
    explicit TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente(QWidget *owner = nullptr);

protected:
    void Montar_Bandas(vx::report::Report &r, double largura) override;
};
