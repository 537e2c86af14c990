#pragma once
// The three layouts of "Lucratividade - Cliente/Produto" (A4 landscape): item by item by
// customer, summed per customer within each company, and summed per company. Each closes with
// the sales, the period's exchanges, processing-service sales and returns (a one-row totals
// dataset) and the grand total. A margin whose divisor is 0 prints empty.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QMap>
#include <QString>

class QWidget;

class TrptGER_Lucratividade_Base {
public:
    virtual ~TrptGER_Lucratividade_Base() = default;

    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsTotalizador{QStringLiteral("cdsTotalizador")};
    QString Periodo_Emissao;
    vx::report::Report qrpRelatorio;

    vx::report::PageModel Preparar();
    void Visualizar(); // the print preview, with PDF and spreadsheet export

protected:
    TrptGER_Lucratividade_Base(QWidget *owner, const QString &titulo, bool resumido);
    // The summary lines; resumido adds the margin value, the returns and the result.
    void Montar_Resumo(bool resumido);
    // The page footer: printing time, the user, the page.
    void Montar_Rodape();

    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    vx::report::DataSetRows totais_;
    QDateTime impressao_;
    QString responsavel_;
    double largura_ = 0;
};

class TrptGER_Lucratividade_Cliente_Produto : public TrptGER_Lucratividade_Base {
public:
    explicit TrptGER_Lucratividade_Cliente_Produto(QWidget *owner = nullptr);
    QString sSQL;
    QString Proprietario_Lote; // "Cliente: " and the group's customer

private:
    QString Empresa_do_Item(int ID_Empresa);
    QMap<int, QString> empresas_; // the company's own trade name, read once per company
};

class TrptGER_Lucratividade_Sintetico : public TrptGER_Lucratividade_Base {
protected:
    TrptGER_Lucratividade_Sintetico(QWidget *owner, const QString &titulo, bool porCliente);
};

class TrptGER_Lucratividade_Cliente_Produto_Sintetico_Cliente_Empresa : public TrptGER_Lucratividade_Sintetico {
public:
    explicit TrptGER_Lucratividade_Cliente_Produto_Sintetico_Cliente_Empresa(QWidget *owner = nullptr);
};

class TrptGER_Lucratividade_Cliente_Produto_Sintetico_Empresa_Filial : public TrptGER_Lucratividade_Sintetico {
public:
    explicit TrptGER_Lucratividade_Cliente_Produto_Sintetico_Empresa_Filial(QWidget *owner = nullptr);
};
