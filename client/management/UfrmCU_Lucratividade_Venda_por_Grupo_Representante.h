#pragma once
// The profitability of the sales per representative group, from the monthly billing costs: one
// window sums them per group and company, the other per group and representative, with each
// representative's companies under his line on request. Both choose a period, the product
// groups and the representative groups; the company window the company scope (the current
// company, its group's, or every available one), the representative window a list of companies.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class FormBuilder;
class ParallelListBox;
} // namespace vx

class TfrmCU_Lucratividade_Venda_por_Grupo_Representante : public QDialog {
public:
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsPG_Representante_Grupo{QStringLiteral("cdsPG_Representante_Grupo")};

    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QCheckBox *cbTodas_Empresas = nullptr;
    // Descriptions shown, the identifiers in the hidden list at the same index.
    vx::ParallelListBox *RxChkLBCE_Grupo_Produto = nullptr;
    vx::ParallelListBox *RxChkLBPG_Representante_Grupo = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();

protected:
    TfrmCU_Lucratividade_Venda_por_Grupo_Representante(QWidget *owner, const QString &nome, const QString &titulo);
    // The controls both windows share, then the window's own; the button last.
    void Montar(const std::function<void(vx::FormBuilder &)> &proprios);

    // The window's own check after the shared ones; its select; its report.
    virtual bool Validar() { return true; }
    virtual QString Sentenca() const = 0;
    virtual vx::ClientDataSet &Dados() = 0;
    virtual void Imprimir(const QString &Periodo) = 0;
};

class TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa : public TfrmCU_Lucratividade_Venda_por_Grupo_Representante {
public:
    explicit TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCU_Lucr_Venda_por_Grupo_Representante_Empresa{QStringLiteral("cdsCU_Lucr_Venda_por_Grupo_Representante_Empresa")};

    QString Sentenca() const override;

protected:
    vx::ClientDataSet &Dados() override { return cdsCU_Lucr_Venda_por_Grupo_Representante_Empresa; }
    void Imprimir(const QString &Periodo) override;
};

class TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr : public TfrmCU_Lucratividade_Venda_por_Grupo_Representante {
public:
    explicit TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCU_Lucr_Venda_por_Grupo_Representante_e_Representante{
        QStringLiteral("cdsCU_Lucr_Venda_por_Grupo_Representante_e_Representante")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};

    vx::ParallelListBox *RxChkLBPG_Empresa = nullptr;
    QCheckBox *chbImprimir_Detalhes = nullptr;
    QCheckBox *cbOrdenar_por_Margem = nullptr;

    // Identifiers joined by ",", set on printing.
    QString Grupos_Produto_Selecionados;
    QString Grupos_de_Representantes_Selecionados;
    QString ID_Empresa_Selecionadas;

    QString Sentenca() const override;

protected:
    bool Validar() override;
    vx::ClientDataSet &Dados() override { return cdsCU_Lucr_Venda_por_Grupo_Representante_e_Representante; }
    void Imprimir(const QString &Periodo) override;

private:
    // The available companies, every one ticked; with Somente_do_Grupo those of the current
    // company's group only.
    void Carregar_Lista_Empresas(bool Somente_do_Grupo);
};
