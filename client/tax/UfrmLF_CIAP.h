#pragma once
// "CIAP - Controle do Crédito de ICMS do Ativo Permanente": the current company's monthly CIAP
// summaries (LF_CIAP), every figure typed by the user, with the month's asset movements in a
// grid; a double-click on it opens the month's movements window. The EFD file's block G copies
// them.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

namespace vx {
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmLF_CIAP : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_CIAP(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_CIAP{QStringLiteral("cdsLF_CIAP")};
    vx::ClientDataSet cdsLF_CIAP_Movto{QStringLiteral("cdsLF_CIAP_Movto")};
    vx::DataSource dsLF_CIAP_Movto;

    vx::DBEdit *dbedtMes = nullptr;
    vx::DBEdit *dbedtAno = nullptr;
    vx::DBGrid *dbgLF_CIAP_Movto = nullptr;

    void cdsLF_CIAPAfterScroll();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void dbgLF_CIAP_MovtoDblClick();
};
