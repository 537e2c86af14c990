#pragma once
// The profitability windows of the monthly billing costs: one family, three variants. Each
// chooses a period, a customer, the company scope, the operation types and the product groups
// (the customer window also the representative groups), reads the billing-cost rows the
// server's monthly processing wrote and prints them: summed per customer, one line per invoice
// item and lot (with its processes on request), or summed per customer material code.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class ParallelListBox;
} // namespace vx

class TfrmCU_Lucratividade : public QDialog {
public:
    enum class Variante { Cliente, Lote, Codigo_Material_Cliente };

    TfrmCU_Lucratividade(Variante variante, QWidget *owner);

    Variante variante() const { return variante_; }

    // 0: every customer.
    int ID_Terceiro_Filtro = 0;

    vx::ClientDataSet cdsCU_Mensal_Faturamento{QStringLiteral("cdsCU_Mensal_Faturamento")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsPG_Representante_Grupo{QStringLiteral("cdsPG_Representante_Grupo")};

    QLineEdit *edtTerceiro = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QCheckBox *cbTodas_Empresas = nullptr;
    QCheckBox *cbVenda = nullptr;
    QCheckBox *cbServicos_de_Beneficiamento = nullptr;
    QCheckBox *cbDetalhar_Processo = nullptr; // the lot window's only
    // Descriptions shown, the identifiers in the hidden list at the same index.
    vx::ParallelListBox *RxChkLBCE_Grupo_Produto = nullptr;
    vx::ParallelListBox *RxChkLBPG_Representante_Grupo = nullptr; // the customer window's only
    QPushButton *btnImprimir = nullptr;

    void btnProcura_TerceiroClick();
    void btnImprimirClick();

    // The variant's select for the criteria on the window.
    QString Sentenca() const;

private:
    QString Condicoes(bool Final_do_Dia) const;

    Variante variante_;
};

class TfrmCU_Lucratividade_Cliente : public TfrmCU_Lucratividade {
public:
    explicit TfrmCU_Lucratividade_Cliente(QWidget *owner = nullptr) : TfrmCU_Lucratividade(Variante::Cliente, owner) {}
};

class TfrmCU_Lucratividade_Cliente_Lote : public TfrmCU_Lucratividade {
public:
    explicit TfrmCU_Lucratividade_Cliente_Lote(QWidget *owner = nullptr) : TfrmCU_Lucratividade(Variante::Lote, owner) {}
};

class TfrmCU_Lucratividade_Cliente_Codigo_Material_Cliente : public TfrmCU_Lucratividade {
public:
    explicit TfrmCU_Lucratividade_Cliente_Codigo_Material_Cliente(QWidget *owner = nullptr)
        : TfrmCU_Lucratividade(Variante::Codigo_Material_Cliente, owner)
    {
    }
};
