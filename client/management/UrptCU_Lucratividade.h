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

#include <QDateTime>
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
    TrptCU_Lucratividade(QWidget *owner, const QString &Titulo, const QString &Cabecalho,
                         vx::report::Orientation orientacao = vx::report::Orientation::Landscape);
    virtual void Montar_Bandas(vx::report::Report &r, double largura) = 0;

    QWidget *owner_;
    vx::report::DataSetRows rows_;

private:
    QString titulo_, cabecalho_;
    vx::report::Orientation orientacao_;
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

// ---- The sales per representative group

namespace Lucratividade {
// What the sales per representative group are summed by: company, representative, or, for one
// representative, his companies.
enum class Venda_por { Empresa, Representante, Empresa_do_Representante };

struct Filtro_Venda {
    QDate Data_Inicial, Data_Final;
    QString Grupos_Produto;           // identifiers joined by ","
    QString Grupos_de_Representantes; // idem; unused for one representative's companies
    QString Empresas;                 // the cost row's companies: identifiers or a select of them
    QString CNPJ_CPF_Representante;   // one representative's companies only
    bool Ordenar_por_Margem = false;  // representatives only
};

// The sales ("Venda" rows of issued invoices) summed with their margin on cost, null without cost.
QString Sentenca_Venda_por_Grupo(Venda_por por, const Filtro_Venda &f);
} // namespace Lucratividade

// Per representative group, one line per company, the seven costs; landscape.
class TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa : public TrptCU_Lucratividade {
public:
    explicit TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa(QWidget *owner = nullptr);

protected:
    void Montar_Bandas(vx::report::Report &r, double largura) override;
};

// Per representative group, one line per representative, the four costs, and with
// Imprimir_Detalhes his companies under each line (one select per line); portrait.
class TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr : public TrptCU_Lucratividade {
public:
    explicit TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr(QWidget *owner = nullptr);

    QString Grupos_Produto_Selecionados;
    QString ID_Empresa_Selecionadas;
    QDateTime Data_Inicial, Data_Final;
    bool Imprimir_Detalhes = false;
    vx::ClientDataSet cdsDetalhe_Representante{QStringLiteral("cdsDetalhe_Representante")};

    // The companies of the current line's representative.
    void Abrir_Detalhe();

protected:
    void Montar_Bandas(vx::report::Report &r, double largura) override;

private:
    vx::report::DataSetRows detalhe_;
};
