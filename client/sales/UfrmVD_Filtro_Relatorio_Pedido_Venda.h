#pragma once
// The sales report's filter ("Filtro Relatório de Vendas"): the representative (his own for a
// representative user, one of his linked ones or any for behaviour 12), the customer, the
// competence period, the product group and subgroup and the subtotal of the report. " &Imprimir"
// reads the deliveries of the company's approved and invoiced orders (statuses 9 and 10) and
// previews TrptVD_Pedido_Venda.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

// How the report's rows are ordered and subtotalled for one "Agrupar por" choice.
struct Agrupamento_Relatorio_Pedido_Venda {
    QString Ordem;           // the select's Order By
    QStringList Chave;       // the subtotal key's fields (empty: no subtotal)
    QString Titulo_SubTotal; // the subtotal footer's caption
};

class TfrmVD_Filtro_Relatorio_Pedido_Venda : public QDialog {
public:
    explicit TfrmVD_Filtro_Relatorio_Pedido_Venda(QWidget *owner = nullptr);

    // The choices of "Agrupar por", in the list's order.
    static const QStringList &Opcoes_Agrupamento();
    // The ordering and subtotal of a choice ("" or an unknown text: by representative, no subtotal).
    static Agrupamento_Relatorio_Pedido_Venda Agrupamento(const QString &Escolha);

    // The report's select for the criteria in the window, ordered for the grouping chosen.
    QString Montar_Sentenca() const;

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};

    // ---- Components ----
    QLineEdit *edtRepresentante = nullptr;
    QToolButton *btnRepresentante = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnCliente = nullptr;
    vx::DBDateEdit *edtData_Competencia_Inicial = nullptr;
    vx::DBDateEdit *edtData_Competencia_Final = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpSubGrupo_Produto = nullptr;
    QListWidget *lbAgrupar_Por = nullptr;
    QPushButton *btnImprimir = nullptr;

    // ---- Handlers ----
    void btnRepresentanteClick();
    void btnClienteClick();
    void btnImprimirClick();

    int Representante() const { return Representante_Selecionado; }
    qint64 Cliente() const { return ID_Terceiro; }

private:
    QString Agrupar_Por() const;

    int Representante_Selecionado = 0;
    qint64 ID_Terceiro = 0;
};
