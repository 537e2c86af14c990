#pragma once
// What the GIA-SP register and its detail windows share: each opens empty and, when shown,
// lists the rows of the period (and keys) its opener gave, placed on the opener's row; its
// child grids list the current row's details while it browses, and a double click on one
// opens the detail window there (only while browsing) and lists them again when it closes.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/DBGrid.h"

#include <QComboBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TfrmLF_GIA_Padrao : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_GIA_Padrao(QWidget *owner = nullptr);

    // A child grid: its dataset on the tax-books module, the select of the current row's
    // details and the window its double click opens.
    struct Grade {
        vx::ClientDataSet Tabela;
        vx::DataSource Fonte;
        vx::DBGrid *Grid = nullptr;
        std::function<QString()> Sentenca;
        std::function<void()> Abrir_Detalhe;
        explicit Grade(const QString &nome) : Tabela(nome) {}
    };

    // The amounts' display formats: in the grids and detail windows, and in reais.
    static const QString Formato_Valor;
    static const QString Formato_Reais;

    // The condition of a period's rows: "ID_Empresa = 1 and Ano = 2016 and Mes = 3" (a prefix
    // names the table's alias).
    static QString Condicao_Periodo(int Empresa, int Ano, int Mes, const QString &Alias = {});

protected:
    // Lays out a child grid under its group title, its columns as given; the double click
    // calls Abrir_Detalhe only while the window browses a record.
    Grade &Adicionar_Grade(vx::FieldForm &form, const QString &Nome, const QString &Titulo, std::vector<vx::DBGridColumn> Colunas,
                           std::function<QString()> Sentenca, std::function<void()> Abrir_Detalhe);
    // Lists every child grid's details of the current record again.
    void Recarregar_Grades();
    // The main dataset opened again on this select (also the base and current select); from
    // then on every row change runs Registro_Mudou and, while browsing, lists the child grids.
    void Abrir_Selecao(const QString &Sentenca);
    // What the window shows of a new current row beyond its bound controls.
    virtual void Registro_Mudou() {}
    // Both, as a row change does.
    void Mostrar_Registro();
    // Places the main dataset on the opener's row (without case) when one was given.
    void Localizar(const QString &Campos, const std::vector<vx::Value> &Valores);
    // The integer of the current record's column (0 when empty).
    int Inteiro(const char *Campo) const;
    QString Texto(const char *Campo) const;
    bool Registro_Atual() const;
    // The ICMS kind's combo: "Própria" for 0, "ST" for 1; other values leave it as it is.
    static void Mostrar_Propria_ou_ST(QComboBox *Combo, const vx::Value &Valor);
    // The combo's code, -1 for a text that is neither.
    static int Codigo_Propria_ou_ST(const QComboBox *Combo);

private:
    std::vector<std::unique_ptr<Grade>> grades_;
};

// A detail window: the period its opener gives (public fields, also as properties).
class TfrmLF_GIA_Detalhe_Padrao : public TfrmLF_GIA_Padrao {
public:
    using TfrmLF_GIA_Padrao::TfrmLF_GIA_Padrao;

    int ID_Empresa = 0;
    int Ano = 0;
    int Mes = 0;

protected:
    // The period's inputs an opener by name set as properties.
    void Tomar_Periodo();
    QString Periodo(const QString &Alias = {}) const { return Condicao_Periodo(ID_Empresa, Ano, Mes, Alias); }
    // The period's key columns, filled on insert and not shown.
    static void Declarar_Periodo(vx::FieldForm &form);
    // After an insert: the period's key columns of the new row.
    void Preencher_Periodo(vx::ClientDataSet &Tabela) const;
};
