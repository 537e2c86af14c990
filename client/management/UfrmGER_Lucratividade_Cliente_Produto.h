#pragma once
// "Lucratividade - Cliente/Produto": the sales invoiced in a period (status 3, with a payment
// condition) set against the acquisition cost of the lot sold and the replacement cost of the
// customer's technical sheet, item by item by customer ("Analítico"), summed per customer and
// company or per company, each closed by the period's exchanges, processing-service sales and
// customer returns. Returns take the sales' company scope (neither box ticked: the current
// company), and in the customer layout also the row's company. Only reads.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBRadioGroup;
} // namespace vx

class TfrmGER_Lucratividade_Cliente_Produto : public QDialog {
public:
    explicit TfrmGER_Lucratividade_Cliente_Produto(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    QString CNPJ_CPF_Terceiro; // empty: every customer
    QString sSQL, sSQL_Padrao;
    vx::Decimal Qtde_Trocas, Valor_Item_Fat_Trocas, Qtde_Beneficiamento, Valor_Item_Fat_Beneficiamento, Qtde_Devolucoes,
        Valor_Item_Fat_Devolucoes;

    // What a run is asked for.
    struct Filtro {
        QDate Inicial, Final;
        QString CNPJ;
        int Empresa = 0; // the current company
        bool Todas_Filiais = true;
        bool Todas_Empresas = false;
        QList<int> Tipos_Devolucao; // the entry types of the returns
    };
    // The item rows (derived table Z) with the operation type, costs and margins.
    static QString Sentenca_Itens(const Filtro &f);
    // The company condition on a column: the group's, the available ones or the current one.
    static QString Condicao_Empresas(const Filtro &f, const QString &Coluna);
    static QString Sentenca_Analitico(const Filtro &f);
    static QString Sentenca_Tipo(const Filtro &f, const QString &Tipo); // quantity and value of one type
    static QString Sentenca_Sintetico(const Filtro &f, const QString &Agrupamento); // "Cliente_Empresa" / "Empresa_Filial"
    static QString Sentenca_Devolucoes(const Filtro &f);
    // The one-row totals dataset's select, the six figures as literals.
    QString Sentenca_Totalizador() const;

    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};

    // ---- Components ----
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr;
    vx::DBDateEdit *edtPeriodo_Final = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnProcura_Terceiro = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QCheckBox *cbTodas_Empresas = nullptr;
    vx::DBRadioGroup *rgTipo_Relatorio = nullptr;
    QPushButton *btnProcessar = nullptr;

    void btnProcura_TerceiroClick();
    void btnProcessarClick();

private:
    Filtro Filtro_Atual() const;
    void Carregar_Totais_Tipo(const Filtro &f, const QString &Tipo, vx::Decimal &Qtde, vx::Decimal &Valor);
    void Carregar_Devolucoes(const Filtro &f);
    void Carregar_Totais(const Filtro &f);
    void Imprimir_Analitico();
    void Imprimir_Sintetico_Cliente_Empresa();
    void Imprimir_Sintetico_Empresa_Filial();
    void Imprimir_Sintetico(const QString &Agrupamento);
    QString Periodo() const;
};
