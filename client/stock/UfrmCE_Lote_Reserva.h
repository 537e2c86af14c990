#pragma once
// "Consulta de Reservas de Lotes": the quantities of stock lots held for sales
// representatives (CE_Lote_Reserva). A reservation is never deleted, only deactivated by the
// server; its quantity is fixed when it is entered and may not exceed the lot position's
// available quantity (balance less reserved), in a reservable warehouse, never of a
// sub-product lot, and a lot of material that is not the company's only without a
// representative.
//
// Opened by the reserved-lots query: the opener sets ID_Lote_Reserva and, for one lot or lot
// position, Serie_Lote, ID_Lote, ID_Almoxarifado and ID_Terceiro (also as Qt properties of the
// same names), shows it modally and reads Atualizacao_OK.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

class QLabel;
class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBComboBox;
} // namespace vx

class TfrmCE_Lote_Reserva : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Lote_Reserva(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Lote_Reserva = 0; // the reservation the list is positioned on when shown
    QString Serie_Lote;      // lot key restricting the list and filling new reservations
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;

    // ---- State ----
    vx::Decimal FQtde_Lote_Atual;            // available quantity of the lot position being reserved
    vx::Decimal Quantidade_Reserva_Anterior; // the row's quantity when editing began
    bool Permite_Inclusao_de_Reserva_sem_Representante = false; // behaviour 77

    vx::ClientDataSet cdsCE_Lote_Reserva{QStringLiteral("cdsCE_Lote_Reserva")};

    // ---- Controls ----
    QToolButton *btnDesativar_Reserva = nullptr;
    QLineEdit *edtRepresentante = nullptr, *edtLote = nullptr, *edtDescr_Lote = nullptr, *edtAlmoxarifado = nullptr,
              *edtTerceiro = nullptr, *edtResponsavel_Desativacao = nullptr, *edtID_Resp_Inclusao = nullptr;
    QToolButton *btn_Procurar_Representante = nullptr, *btnProcura_Lote = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    QLabel *lblCodigo_Unidade = nullptr;
    vx::DBComboBox *dbcmbReserva_Ativa = nullptr;

    // ---- Operations ----
    QString Montar_Sentenca_SQL_Reservas() const;
    // Reloads the list with Sentenca_SQL_Atual and returns to the same position.
    void Atualizar_Reservas();
    // Available quantity of the lot position of the current row, from the server.
    vx::Decimal Retornar_Saldo_Disponivel_Lote() const;
    bool Validar_Quantidade_Reserva();
    // Whether the current user may alter or deactivate that reservation.
    bool Verificar_Permissao_Reserva(int Reserva) const;
    // The lot, names, unit and the representative button of the current row.
    void Atualizar_Exibicao();

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnDesativar_ReservaClick();
    void btnProcura_LoteClick();
    void btn_Procurar_RepresentanteClick();

    // At closing, Atualizacao_OK tells whether a reservation was saved or deactivated while
    // the window was open (a later cancel or refused confirm does not hide it); it is also
    // left as a property of the same name.
    void done(int result) override;

private:
    bool Reservas_Modificadas = false;
    void cdsCE_Lote_ReservaAfterInsert();
    void Ler_Propriedades();
    vx::Field *Campo(const char *nome) const;
    vx::Decimal Quantidade_Digitada() const;
};
