#pragma once
// The monthly tax assessments of the current company (LF_Apuracao): the seventeen lines of the
// assessment book, the automatic figures of a new assessment from the tax book or, for the
// rate difference (type 3), from the invoices, the itemised adjustments of the items window,
// the totals and balances, the revenue codes, and the printed page. Saving a new type-3
// assessment asks the server for the rows of the destination states of the month.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <array>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

// The amounts of the book's lines, by line number (1 to 17; 0 unused).
using Linhas_Apuracao = std::array<vx::Decimal, 18>;

// Lines 006, 011, 013, 014, 016 and 017 from the others.
void Totalizar_Apuracao(Linhas_Apuracao &L);

class TfrmLF_Apuracao : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Apuracao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_Apuracao{QStringLiteral("cdsLF_Apuracao")};
    vx::ClientDataSet cdsLF_Tipo_Apuracao{QStringLiteral("cdsLF_Tipo_Apuracao")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    vx::DBLookupComboBox *dblkpTipo_Apuracao = nullptr, *dblkpAno = nullptr, *dblkpMes = nullptr, *dblkpEstado = nullptr;
    vx::DBEdit *dbedtCodigo_Receita_Obrigacao_ICMS = nullptr, *dbedtCodigo_Receita_Obrigacao_FCP = nullptr;
    // The stored lines' edits and the display-only lines, by line number (the other kind is nullptr).
    std::array<vx::DBCalcEdit *, 18> edtLinha{};
    std::array<QLineEdit *, 18> edtMostrado{};
    // The figure buttons (lines 001, 002, 007, 008, 012) and the items buttons (003, 004, 005,
    // 009, 010, 015), by line number.
    std::array<QPushButton *, 18> btnLinha{};

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;

    // The automatic figures of the row's type and period (nothing without year, month and state).
    void Calcular_Saidas();
    void Calcular_Entradas();
    void Calcular_Debitos_FCP();
    void Calcular_Saldo_Anterior();
    void Recalcular();
    void Mostrar_Totais();
    void Abrir_Itens(int Tipo_Item);

    // The line's amount as the window holds it.
    vx::Decimal Linha(int Numero) const;

private:
    void Travar(bool Editar);
    void Recarregar_Itens();
    void Recarregar_Meses();
    void Mostrar_Linhas();
    void Guardar(int Numero, const vx::Decimal &Valor);
    bool Periodo(int &Ano, int &Mes, int &Estado) const;
    bool Estado_da_Empresa() const;
    qint64 Inteiro(const char *Campo) const;
    vx::Decimal Itens_[7];
    vx::Decimal Subtotal_;
};
