/*
 * Edits the technical sheets of a customer's products and takes them through finalising, approval,
 * return and refusal. FormShow reads the inputs and Abrir_Fichas_Tecnicas turns them into a query,
 * either one customer's sheets or those waiting for the current user, and goes back to the sheet
 * last shown. Each change of row runs Passos_Apos_Rolagem, which loads the names and the product's
 * own measures, sets the workflow buttons and the PPAP rule. Those measures and ID_Tipo_Produto
 * are shared state: the save checks and the description builder depend on their belonging to the
 * current product. Rows are saved by the base window, while the moves between statuses and the
 * reason of a change go to the server as XML commands, after which the list is read again.
 */
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Produto.h"

#include "client/sales/Controles_Vendas.h"
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QHBoxLayout>
#include <QDomDocument>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <array>

namespace {

using FT = vx::FieldType;

// Values of ID_Status_FT_ClienteProduto. A sheet in 1 can be finalised; 2 and 3 wait for the
// management and the board approver; 4 is approved; 5 and 6 are the refusals of those two levels.
// Other windows' queries may use the bare numbers, so the values must stay in step with the status
// table.
constexpr int kFicha_Nova = 1;
constexpr int kFicha_Aguardando_Gerencia = 2;
constexpr int kFicha_Aguardando_Diretoria = 3;
constexpr int kFicha_Aprovada = 4;
constexpr int kFicha_Reprovada_Gerencia = 5;
constexpr int kFicha_Reprovada_Diretoria = 6;
// Not a status, in spite of the prefix: it is the behaviour number asked of
// Verificar_Comportamento_Entidade to see whether the user may release a pending PPAP and enter
// its date.
constexpr int kFicha_Liberar_PPAP = 145;

// The sheet in the table's order (grid, filter and required check follow it).
const vx::FieldRow kCamposFicha[] = {
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Terceiro", "Cliente", FT::Integer},
    {"ID_Produto", "Produto", FT::Integer},
    {"Codigo_Material_Cliente", "Código Material Cliente", FT::String, 30, 0, vx::Required},
    {"Descricao_Material_FT", "Descrição do Material", FT::String},
    {"Descricao_Compl_FT", "Complemento", FT::String, 40},
    {"Espessura_FT", "Espessura", FT::BCD, 18, 2},
    {"Largura_FT", "Largura", FT::BCD, 18, 2},
    {"Comprimento_FT", "Comprimento", FT::BCD, 18, 2},
    {"Base_FT", "Base", FT::BCD, 18, 2},
    {"Aba_FT", "Aba", FT::BCD, 18, 2},
    {"Abinha_FT", "Abinha", FT::BCD, 18, 2},
    {"Diametro_FT", "Diâmetro", FT::BCD, 18, 2},
    {"ID_Qualidade_Material_FT", "Qualidade", FT::Integer},
    {"Espessura_Maximo_FT", "Espessura +", FT::BCD, 18, 2},
    {"Espessura_Minimo_FT", "Espessura -", FT::BCD, 18, 2},
    {"Largura_Maximo_FT", "Largura +", FT::BCD, 18, 2},
    {"Largura_Minimo_FT", "Largura -", FT::BCD, 18, 2},
    {"Comprimento_Maximo_FT", "Comprimento +", FT::BCD, 18, 2},
    {"Comprimento_Minimo_FT", "Comprimento -", FT::BCD, 18, 2},
    {"Base_Maximo_FT", "Base +", FT::BCD, 18, 2},
    {"Base_Minimo_FT", "Base -", FT::BCD, 18, 2},
    {"Aba_Maximo_FT", "Aba +", FT::BCD, 18, 2},
    {"Aba_Minimo_FT", "Aba -", FT::BCD, 18, 2},
    {"Abinha_Maximo_FT", "Abinha +", FT::BCD, 18, 2},
    {"Abinha_Minimo_FT", "Abinha -", FT::BCD, 18, 2},
    {"Diametro_Maximo_FT", "Diâmetro +", FT::BCD, 18, 2},
    {"Diametro_Minimo_FT", "Diâmetro -", FT::BCD, 18, 2},
    {"Ondulacao_FT", "Ondulação", FT::Integer},
    {"Empeno_Lateral_FT", "Empeno Lateral", FT::BCD, 6, 2},
    {"Rebarba_FT", "Rebarba", FT::BCD, 6, 2},
    {"Superficie_FT", "Superfície", FT::String, 10},
    {"Dureza_FT", "Dureza", FT::String, 20},
    {"Lim_Escoamento_FT", "Lim. Escoamento", FT::String, 20},
    {"Lim_Resistencia_FT", "Lim. Resistência", FT::String, 20},
    {"Perc_Alongamento", "% Alongamento", FT::String, 20},
    {"Embutimento_FT", "Embutimento", FT::String, 20},
    {"Perc_Carbono_FT", "% C", FT::String, 20},
    {"Perc_Manganes_FT", "% Mn", FT::String, 20},
    {"Perc_Silicio_FT", "% Si", FT::String, 20},
    {"Perc_Fosforo_FT", "% P", FT::String, 20},
    {"Perc_Enxofre_FT", "% S", FT::String, 20},
    {"Perc_Aluminio_FT", "% Al", FT::String, 20},
    {"Perc_Niobio_FT", "% Nb", FT::String, 20},
    {"Cod_Tipo_Revestimento", "Revestimento", FT::FixedString, 10},
    {"Revest_Espessura_Camada_FT", "Espessura Camada", FT::String, 20},
    {"ID_Tipo_Acabamento", "Acabamento", FT::Integer},
    {"ID_Grau_Estampagem", "Grau Estampagem", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Embalagem", "Embalagem", FT::Integer},
    {"Diametro_Interno_Min_FT", "Diâm. Interno Mín.", FT::BCD, 18, 2},
    {"Diametro_Interno_Max_FT", "Diâm. Interno Máx.", FT::BCD, 18, 2},
    {"Diametro_Externo_Min_FT", "Diâm. Externo Mín.", FT::BCD, 18, 2},
    {"Diametro_Externo_Max_FT", "Diâm. Externo Máx.", FT::BCD, 18, 2},
    {"Peso_Minimo_Rolo_FT", "Peso Mín. Rolo", FT::BCD, 18, 3},
    {"Peso_Maximo_Rolo_FT", "Peso Máx. Rolo", FT::BCD, 18, 3},
    {"Peso_Maximo_Palete_FT", "Peso Máx. Palete", FT::BCD, 18, 3},
    {"Aplicacao_Final_FT", "Aplicação Final", FT::String, 100},
    {"Processamento_Cliente_FT", "Processamento no Cliente", FT::String, 100},
    {"Alternativas_FT", "Alternativas", FT::String, 100},
    {"Observacao_FT", "Observação", FT::String, 400},
    {"Observacao_Certificado_FT", "Observação do Certificado", FT::String, 200},
    {"Valor_Unitario_FT", "Valor Unitário", FT::Float},
    {"ID_Status_FT_ClienteProduto", "Status", FT::Integer},
    {"ID_Resp_Inclusao_FT", "Resp. Emissão", FT::Integer},
    {"Data_Inclusao_FT", "Data Emissão", FT::DateTime},
    {"ID_Resp_Aprovacao_Gerencia_FT", "Resp. Aprov. Gerência", FT::Integer},
    {"Data_Aprovacao_Gerencia_FT", "Data Aprov. Gerência", FT::DateTime},
    {"ID_Resp_Aprovacao_Diretoria_FT", "Resp. Aprov. Diretoria", FT::Integer},
    {"Data_Aprovacao_Diretoria_FT", "Data Aprov. Diretoria", FT::DateTime},
    {"Motivo_Alteracao_FT", "Motivo da Última Alteração", FT::String, 300},
    {"ID_Materia_Prima_Cliente", "Matéria-Prima", FT::Integer},
    {"Cod_Materia_Prima_Cliente", "Cód. Matéria-Prima no Cliente", FT::String, 30},
    {"Codigo_da_Peca_do_Cliente", "Código da Peça do Cliente", FT::String, 20},
    {"Peso_por_Peca", "Peso por Peça", FT::Float},
    {"KanBan_Consumo_Mensal", "KANBAN Consumo Mensal", FT::BCD, 18, 3},
    {"KanBan_Qtde_Dias", "KANBAN Qtde. Dias", FT::Integer},
    {"PPAP_Pendente", "PPAP Pendente", FT::FixedString, 1},
    {"PPAP_Nivel", "Nível PPAP", FT::String},
    {"PPAP_Data_da_Submissao", "Data da Submissão", FT::DateTime},
};

// The order is relied on: btnconfirmarClick passes the values by position to
// Validar_Medidas_do_Produto, and Carregar_Dados_do_Produto copies query columns 3 to 9 into them
// by index. Each name must also end in "_FT", which the constructor cuts off to form the names of
// the tolerance fields.
const char *const kDimensoesFicha[] = {"Espessura_FT", "Largura_FT", "Comprimento_FT", "Base_FT", "Aba_FT", "Abinha_FT", "Diametro_FT"};

// What a saved edit compares with the stored sheet; a difference asks for a new finalisation.
const char *const kCamposComparados[] = {
    "ID_Empresa", "ID_Produto", "Codigo_Material_Cliente", "Descricao_Material_FT", "Descricao_Compl_FT", "Espessura_FT",
    "Largura_FT", "Comprimento_FT", "Base_FT", "Aba_FT", "Abinha_FT", "Diametro_FT", "ID_Qualidade_Material_FT",
    "Espessura_Maximo_FT", "Espessura_Minimo_FT", "Largura_Maximo_FT", "Largura_Minimo_FT", "Comprimento_Maximo_FT",
    "Comprimento_Minimo_FT", "Base_Maximo_FT", "Base_Minimo_FT", "Aba_Maximo_FT", "Aba_Minimo_FT", "Abinha_Maximo_FT",
    "Abinha_Minimo_FT", "Diametro_Maximo_FT", "Diametro_Minimo_FT", "Ondulacao_FT", "Empeno_Lateral_FT", "Rebarba_FT",
    "Superficie_FT", "Dureza_FT", "Lim_Escoamento_FT", "Lim_Resistencia_FT", "Perc_Alongamento", "Embutimento_FT",
    "Perc_Carbono_FT", "Perc_Manganes_FT", "Perc_Silicio_FT", "Perc_Fosforo_FT", "Perc_Enxofre_FT", "Perc_Aluminio_FT",
    "Perc_Niobio_FT", "Cod_Tipo_Revestimento", "Revest_Espessura_Camada_FT", "ID_Tipo_Acabamento", "ID_Grau_Estampagem",
    "ID_Embalagem", "Diametro_Interno_Min_FT", "Diametro_Interno_Max_FT", "Diametro_Externo_Min_FT", "Diametro_Externo_Max_FT",
    "Peso_Minimo_Rolo_FT", "Peso_Maximo_Rolo_FT", "Peso_Maximo_Palete_FT", "Aplicacao_Final_FT", "Processamento_Cliente_FT",
    "Alternativas_FT", "Observacao_FT", "Valor_Unitario_FT", "ID_Materia_Prima_Cliente", "Cod_Materia_Prima_Cliente",
    "Codigo_da_Peca_do_Cliente", "Peso_por_Peca", "KanBan_Consumo_Mensal", "KanBan_Qtde_Dias", "PPAP_Pendente", "PPAP_Nivel"};

// Builds a display mask with optional places: scale 2 gives "0.##", scale 3 gives "0.###", and
// zero or less gives "0".
QString formatoFicha(int escala)
{
    return escala <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(escala, QLatin1Char('#'));
}

// The label is read as UTF-8 because it can hold accents; the object name is plain ASCII, so
// Latin-1 is enough.
QLineEdit *textoFicha(vx::FieldForm &linha, const char *rotulo, const char *nome, int largura)
{
    return Texto_Somente_Leitura(linha.layout(), QString::fromUtf8(rotulo), QString::fromLatin1(nome), largura);
}

} // namespace

// Builds the window in a fixed order: the coating and finish lists first, since two lookups use
// them; then the fields, which the controls are made from; then the pages, the events and an empty
// opening. The inputs are not known yet, so the real list waits for FormShow.
TfrmVD_Ficha_Tec_Cliente_Produto::TfrmVD_Ficha_Tec_Cliente_Produto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Ficha_Tec_Cliente_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Ficha Técnica de Produtos"));
    Atalhos_Somente_Habilitados = true;

    // Creation 1: the coating and finish lists of the company.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento From CQ_Tipo_Revestimento Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Cod_Tipo_Revestimento"));
    Abrir_Tabela(cdsCQ_Tipo_Acabamento, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Acabamento"),
                 QStringLiteral("Select ID_Tipo_Acabamento, Descr_Tipo_Acabamento From CQ_Tipo_Acabamento Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descr_Tipo_Acabamento"));

    auto form = Formulario(cdsVD_Ficha_Tec_Cliente_Produto);
    // Six places are shown with five.
    QHash<QString, vx::Field *> campos =
        vx::declareFieldRows(cdsVD_Ficha_Tec_Cliente_Produto, kCamposFicha, [](int escala) { return formatoFicha(escala == 6 ? 5 : escala); });
    // From here on some fields get masks with fixed places instead of the optional ones, so that a
    // price of 12.5 shows five decimals, as 12.50000.
    campos.value(QStringLiteral("Valor_Unitario_FT"))->setDisplayFormat(QStringLiteral("0.00000"));
    campos.value(QStringLiteral("Peso_por_Peca"))->setDisplayFormat(QStringLiteral("#,##0.00000"));
    for (const char *peso : {"Peso_Minimo_Rolo_FT", "Peso_Maximo_Rolo_FT", "Peso_Maximo_Palete_FT"})
        campos.value(QString::fromLatin1(peso))->setDisplayFormat(QStringLiteral("#0.000"));
    campos.value(QStringLiteral("KanBan_Consumo_Mensal"))->setDisplayFormat(QStringLiteral("#,###,###,0.000"));
    const auto campo = [&](const char *nome) { return campos.value(QString::fromLatin1(nome)); };
    // Creates a numeric box and files it under its field name. Recusar finds the control to focus
    // through that map, so a box made without this helper or the next one must be inserted by hand
    // if a refusal is to reach it.
    const auto calc = [&](vx::FieldForm &linha, const char *nome) {
        vx::DBCalcEdit *e = linha.calc(campo(nome));
        e->setDotAsComma(true); // a typed thousands separator is taken as the decimal one
        Controles_.insert(QString::fromLatin1(nome), e);
        return e;
    };
    const auto edit = [&](vx::FieldForm &linha, const char *nome) {
        vx::DBEdit *e = linha.edit(campo(nome));
        Controles_.insert(QString::fromLatin1(nome), e);
        return e;
    };

    // ---- Page "Formulário" ----
    auto l1 = form.row();
    edtCliente = textoFicha(l1, "Cliente", "edtCliente", 360);
    edtStatus = textoFicha(l1, "Status FT Produto", "edtStatus", 220);
    l1.stretch();
    auto l2 = form.row();
    edtProduto = textoFicha(l2, "Produto", "edtProduto", 360);
    btnBuscar = Botao_Procura(l2.layout(), QStringLiteral("btnBuscar"), QStringLiteral("Procurar Produto"), [this] { btnBuscarClick(); });
    calc(l2, "Valor_Unitario_FT");
    calc(l2, "Peso_por_Peca");
    l2.stretch();
    auto l3 = form.row();
    dbedtCodigo_Material_Cliente = edit(l3, "Codigo_Material_Cliente");
    dbedtCodigo_Material_Cliente->setCharCase(vx::CharCase::Upper);
    vx::DBEdit *descricao = edit(l3, "Descricao_Material_FT");
    // The description is composed by Montar_Descricao_Material_FT, so the box refuses typing and
    // is left out of the focus order.
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    l3.stretch();

    auto tolerancias = form.group(QStringLiteral("gbTolerancias"), QStringLiteral("Tolerâncias Material Vendido"));
    auto mais = tolerancias.row();
    auto menos = tolerancias.row();
    for (const char *dimensao : kDimensoesFicha) {
        // Cutting the last three characters gives the stem: "Espessura_FT" becomes "Espessura",
        // and the two boxes are bound to "Espessura_Maximo_FT" and "Espessura_Minimo_FT". The
        // temporary Latin-1 bytes last until the end of each call, long enough for the helper to
        // use the pointer.
        const QString base = QString::fromLatin1(dimensao).chopped(3);
        calc(mais, (base + QStringLiteral("_Maximo_FT")).toLatin1().constData());
        calc(menos, (base + QStringLiteral("_Minimo_FT")).toLatin1().constData());
    }
    mais.stretch();
    menos.stretch();

    auto vendido = form.group(QStringLiteral("gbMaterial_Vendido"), QStringLiteral("Material Vendido"));
    auto medidas = vendido.row();
    for (const char *dimensao : kDimensoesFicha)
        calc(medidas, dimensao);
    medidas.stretch();
    auto qualidade = vendido.row();
    edtQualidade = textoFicha(qualidade, "Qualidade", "edtQualidade", 260);
    btnBuscarQualidade = Botao_Procura(qualidade.layout(), QStringLiteral("btnBuscarQualidade"), QStringLiteral("Procurar Qualidade"),
                                       [this] { btnBuscarQualidadeClick(); });
    edit(qualidade, "Descricao_Compl_FT");
    qualidade.stretch();

    auto responsaveis = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis"));
    auto r1 = responsaveis.row();
    edtEmissao = textoFicha(r1, "Emissão FT", "edtEmissao", 220);
    vx::DBEdit *data = edit(r1, "Data_Inclusao_FT");
    // The date is stamped by the code on insert and on edit, so it is shown but not typed.
    data->setReadOnly(true);
    // This button and the approval ones below are all created here, and
    // Habilitar_Botoes_Tramitacao then decides for each row which of them are visible.
    btnFinalizar = r1.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    r1.stretch();
    auto r2 = responsaveis.row();
    edtAprovacao_Gerencia = textoFicha(r2, "Aprovação da Gerência", "edtAprovacao_Gerencia", 220);
    btnBuscar_Resp_Gerencia = Botao_Procura(r2.layout(), QStringLiteral("btnBuscar_Resp_Gerencia"), QStringLiteral("Procurar Aprovador da Gerência"),
                                            [this] { btnBuscar_Resp_GerenciaClick(); });
    btnAprovGerencia = r2.layout().button(QStringLiteral("btnAprovGerencia"), QStringLiteral("Aprovar"), [this] { btnAprovGerenciaClick(); });
    btnReprovar_Gerencia = r2.layout().button(QStringLiteral("btnReprovar_Gerencia"), QStringLiteral("Reprovar Nível Gerência"),
                                              [this] { btnReprovar_GerenciaClick(); });
    btnRenegociar_Gerencia = r2.layout().button(QStringLiteral("btnRenegociar_Gerencia"), QStringLiteral("Devolver ao Emitente"),
                                                [this] { btnRenegociar_GerenciaClick(); });
    r2.stretch();
    auto r3 = responsaveis.row();
    edtAprovacao_Diretoria = textoFicha(r3, "Aprovação da Diretoria", "edtAprovacao_Diretoria", 220);
    btnBuscar_Resp_Diretoria = Botao_Procura(r3.layout(), QStringLiteral("btnBuscar_Resp_Diretoria"),
                                             QStringLiteral("Procurar Aprovador da Diretoria"), [this] { btnBuscar_Resp_DiretoriaClick(); });
    btnAprovDiretoria = r3.layout().button(QStringLiteral("btnAprovDiretoria"), QStringLiteral("Aprovar"), [this] { btnAprovDiretoriaClick(); });
    btnRenegociar_Diretoria = r3.layout().button(QStringLiteral("btnRenegociar_Diretoria"), QStringLiteral("Devolver ao Emitente"),
                                                 [this] { btnRenegociar_DiretoriaClick(); });
    btnReprovar_Diretoria = r3.layout().button(QStringLiteral("btnReprovar_Diretoria"), QStringLiteral("Reprovar Nível Diretoria"),
                                               [this] { btnReprovar_DiretoriaClick(); });
    r3.stretch();

    auto materia = form.group(QStringLiteral("gbMateria_Prima"), QStringLiteral("Matéria-Prima para Fabricação (Especificação do Cliente)"));
    auto m1 = materia.row();
    edtMateria_Prima = textoFicha(m1, "Matéria-Prima", "edtMateria_Prima", 320);
    btnBuscar_Materia_Prima_Cliente = Botao_Procura(m1.layout(), QStringLiteral("btnBuscar_Materia_Prima_Cliente"),
                                                    QStringLiteral("Procurar Matéria-Prima"), [this] { btnBuscar_Materia_Prima_ClienteClick(); });
    dbedtCod_Materia_Prima_Cliente = edit(m1, "Cod_Materia_Prima_Cliente");
    edit(m1, "Codigo_da_Peca_do_Cliente");
    m1.stretch();

    auto kanban = form.row();
    calc(kanban, "KanBan_Consumo_Mensal");
    edit(kanban, "KanBan_Qtde_Dias");
    vx::DBEdit *motivo = edit(kanban, "Motivo_Alteracao_FT");
    motivo->setReadOnly(true);
    kanban.stretch();
    form.stretch();

    // ---- Page "Continuação ..." ----
    tbsContinuacao = vx::named(new QWidget, QStringLiteral("tbsContinuacao"));
    // Index 1 puts this page second, whatever pages the base window already has after the first.
    pcPadrao->insertTab(1, tbsContinuacao, QStringLiteral("Continuação ..."));
    // The extra pages are bound to the same data source as the form page, so all of them edit one
    // record and are saved together.
    vx::FieldForm cont(tbsContinuacao, Ds_padrao);
    auto forma = cont.row();
    for (const char *nome : {"Ondulacao_FT", "Empeno_Lateral_FT", "Rebarba_FT"})
        calc(forma, nome);
    edit(forma, "Superficie_FT");
    forma.stretch();
    auto embalagem = cont.group(QStringLiteral("gbEmbalagem"), QStringLiteral("Acondicionamento / Embalagem"));
    auto e1 = embalagem.row();
    edtEmbalagem = textoFicha(e1, "Embalagem", "edtEmbalagem", 260);
    btnBuscarEmbalagem = Botao_Procura(e1.layout(), QStringLiteral("btnBuscarEmbalagem"), QStringLiteral("Procurar Embalagem"),
                                       [this] { btnBuscarEmbalagemClick(); });
    for (const char *nome : {"Peso_Minimo_Rolo_FT", "Peso_Maximo_Rolo_FT", "Peso_Maximo_Palete_FT"})
        calc(e1, nome);
    e1.stretch();
    auto e2 = embalagem.row();
    for (const char *nome : {"Diametro_Interno_Min_FT", "Diametro_Interno_Max_FT", "Diametro_Externo_Min_FT", "Diametro_Externo_Max_FT"})
        calc(e2, nome);
    e2.stretch();
    auto aplicacao = cont.row();
    for (const char *nome : {"Aplicacao_Final_FT", "Processamento_Cliente_FT"})
        edit(aplicacao, nome);
    aplicacao.stretch();
    auto revestimento = cont.row();
    edit(revestimento, "Alternativas_FT");
    dblkpCod_Tipo_Revestimento = revestimento.lookup(campo("Cod_Tipo_Revestimento"), cdsCQ_Tipo_Revestimento,
                                                     QStringLiteral("Cod_Tipo_Revestimento"), QStringLiteral("Cod_Tipo_Revestimento"));
    // Lookups do not pass through the two helpers above, so this one is filed by hand:
    // Validar_Ficha_Tecnica sends the focus here when a galvanised product has no coating.
    Controles_.insert(QStringLiteral("Cod_Tipo_Revestimento"), dblkpCod_Tipo_Revestimento);
    edit(revestimento, "Revest_Espessura_Camada_FT");
    // The row stores the number of the finish while the list shows its description; the coating
    // list above stores and shows the same code.
    dblkpID_Tipo_Acabamento = revestimento.lookup(campo("ID_Tipo_Acabamento"), cdsCQ_Tipo_Acabamento, QStringLiteral("ID_Tipo_Acabamento"),
                                                  QStringLiteral("Descr_Tipo_Acabamento"));
    for (vx::DBLookupComboBox *lista : {dblkpCod_Tipo_Revestimento, dblkpID_Tipo_Acabamento})
        lista->setEmptyText(QStringLiteral("Nenhum"));
    revestimento.stretch();
    edit(cont, "Observacao_FT");
    auto mecanicas = cont.row();
    for (const char *nome : {"Dureza_FT", "Lim_Escoamento_FT", "Lim_Resistencia_FT", "Perc_Alongamento", "Embutimento_FT"})
        edit(mecanicas, nome);
    mecanicas.stretch();
    auto quimica = cont.row();
    for (const char *nome : {"Perc_Carbono_FT", "Perc_Manganes_FT", "Perc_Silicio_FT", "Perc_Fosforo_FT", "Perc_Enxofre_FT", "Perc_Aluminio_FT"})
        edit(quimica, nome)->setMaximumWidth(110);
    dbedtPerc_Niobio_FT = edit(quimica, "Perc_Niobio_FT");
    dbedtPerc_Niobio_FT->setMaximumWidth(110);
    quimica.stretch();
    edit(cont, "Observacao_Certificado_FT");
    cont.stretch();

    // ---- Page "PPAP" ----
    tbsPPAP = vx::named(new QWidget, QStringLiteral("tbsPPAP"));
    pcPadrao->addTab(tbsPPAP, QStringLiteral("PPAP"));
    vx::FieldForm ppap(tbsPPAP, Ds_padrao);
    cboPPAP_Pendente = ppap.yesNo(campo("PPAP_Pendente"), QStringLiteral("cboPPAP_Pendente"));
    cboPPAP_Nivel = ppap.control(campo("PPAP_Nivel"), QStringLiteral("cbo"), new vx::DBComboBox(&Ds_padrao, QStringLiteral("PPAP_Nivel")),
                                 QStringLiteral("cboPPAP_Nivel"));
    cboPPAP_Nivel->setItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"), QStringLiteral("V")});
    dbdePPAP_Data_da_Submissao = ppap.date(campo("PPAP_Data_da_Submissao"));
    ppap.stretch();

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMotivo_Alteracao = bar.button(QStringLiteral("btnMotivo_Alteracao"), QStringLiteral("historico"),
                                     QStringLiteral("Motivo da Última Alteração"), [this] { btnMotivo_AlteracaoClick(); });
    btnFiltrar->setVisible(false);

    // The description follows the dimensions, the complement and the coating while editing.
    for (const char *nome : {"Espessura_FT", "Largura_FT", "Comprimento_FT", "Base_FT", "Aba_FT", "Abinha_FT", "Diametro_FT",
                             "Descricao_Compl_FT", "Cod_Tipo_Revestimento"})
        campo(nome)->onChange = [this](vx::Field &) { Montar_Descricao_Material_FT(); };
    // Keeps the level's required flag in step as soon as the answer changes, without waiting for a
    // scroll.
    campo("PPAP_Pendente")->onChange = [this](vx::Field &) { cboPPAP_PendenteChange(); };
    vx::onExit(dbedtCodigo_Material_Cliente, [this] { dbedCodigo_Material_ClienteExit(); });
    vx::onExit(dbedtCod_Materia_Prima_Cliente, [this] { dbedCodigo_Material_ClienteExit(); });
    // Sends the focus from the last chemistry box to the coating list.
    vx::onExit(dbedtPerc_Niobio_FT, [this] { dbedPerc_Niobio_FTExit(); });

    cdsVD_Ficha_Tec_Cliente_Produto.afterInsert = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tec_Cliente_ProdutoAfterInsert(); };
    cdsVD_Ficha_Tec_Cliente_Produto.afterEdit = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tec_Cliente_ProdutoAfterEdit(); };
    cdsVD_Ficha_Tec_Cliente_Produto.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tec_Cliente_ProdutoAfterScroll(); };
    // Rows are kept in product order, which is also the order in which Abrir_Fichas_Tecnicas
    // searches for the sheet to return to.
    cdsVD_Ficha_Tec_Cliente_Produto.setIndexFieldNames(QStringLiteral("ID_Produto"));

    // Creation 2 to 5: an empty list until the window is shown, the default approvers.
    pcPadrao->setCurrentWidget(tbsFormulario);
    // Read once for the life of the window; inserts and edits then copy the two numbers into the
    // sheets.
    Carregar_Responsaveis_Padrao();
    resize(1200, 760);
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"),
                   QStringLiteral("Select * From VD_Ficha_Tec_Cliente_Produto Where ID_Produto = 0"));
    // Both calls bring the controls to their browsing state, since no row has been loaded yet to
    // do it through a scroll.
    Habilitar_Campos_de_Edicao(false);
    Habilitar_Botoes_Tramitacao();
}

TfrmVD_Ficha_Tec_Cliente_Produto::~TfrmVD_Ficha_Tec_Cliente_Produto() = default;

// ---- Small readers ----

vx::Field *TfrmVD_Ficha_Tec_Cliente_Produto::Campo(const char *nome) const
{
    return cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QString::fromLatin1(nome));
}

// Reads a whole number, giving 0 when the dataset is closed, has no rows or holds null. Callers
// rely on 0 meaning "none", for instance for a sheet without packaging or status.
int TfrmVD_Ficha_Tec_Cliente_Produto::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return !cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty() || f->isNull() ? 0 : int(f->asInteger());
}

// Null reads as zero, so an empty measure is compared as 0 in the checks. Unlike Inteiro it does
// not test for a closed or empty dataset, so it is meant for use on a current row.
vx::Decimal TfrmVD_Ficha_Tec_Cliente_Produto::Decimal(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

bool TfrmVD_Ficha_Tec_Cliente_Produto::Editando_Registro() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert || Ds_padrao.state() == vx::DataSetState::Edit;
}

bool TfrmVD_Ficha_Tec_Cliente_Produto::Inserindo() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert;
}

// Asks about the customer the window was opened for, not the one in the row. Opened as an
// approver's list, ID_Terceiro is 0 and the answer is false; code that must judge a listed sheet
// therefore calls Verificar_Cliente_de_Programacao with the row's own customer.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Cliente_de_Programacao() const
{
    return ID_Terceiro > 0 && Verificar_Cliente_de_Programacao(ID_Terceiro);
}

// ---- Opening ----

void TfrmVD_Ficha_Tec_Cliente_Produto::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // A return from the window's own dialogs is no new activation.
    if (Ativada)
        return;
    // Set before the rest, so that a dialog shown during the opening cannot make the opening run
    // twice.
    Ativada = true;
    // The caller's inputs arrive as properties set on the window after it was built, which is why
    // they are collected here and not in the constructor.
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "ID_Produto", ID_Produto);
    vx::takeProperty(this, "Codigo_do_Material_do_Cliente", Codigo_do_Material_do_Cliente);
    Abrir_Fichas_Tecnicas();
    // Decided once from the customer the window was opened for. Other customers, and the
    // approver's list, leave the price optional.
    if (Cliente_de_Programacao())
        Campo("Valor_Unitario_FT")->setRequired(true);
}

// Reads the list again and returns to the sheet that was current. It is the common last step of
// the opening, of a save and of each accepted workflow move, so those callers need not restore the
// position themselves.
void TfrmVD_Ficha_Tec_Cliente_Produto::Abrir_Fichas_Tecnicas()
{
    int terceiro = ID_Terceiro, produto = ID_Produto;
    QString codigo = Codigo_do_Material_do_Cliente.trimmed();
    // The current row takes precedence over the inputs. On the first opening the list is empty, so
    // the sheet named by the caller is sought; after a save or an approval it is the sheet just
    // worked on. A row with a blank material code cannot be identified, and the inputs are used
    // instead.
    if (cdsVD_Ficha_Tec_Cliente_Produto.active() && !cdsVD_Ficha_Tec_Cliente_Produto.isEmpty()
        && !Campo("Codigo_Material_Cliente")->asString().trimmed().isEmpty()) {
        terceiro = Inteiro("ID_Terceiro");
        produto = Inteiro("ID_Produto");
        codigo = Campo("Codigo_Material_Cliente")->asString().trimmed();
    }
    // Without a customer the list holds what waits for the current user in this company. User 40,
    // for example, sees sheets in status 2 that name 40 as management approver and sheets in
    // status 3 that name 40 as board approver. With a customer it holds all of that customer's
    // sheets, in whatever status.
    const QString sql =
        ID_Terceiro < 1
            ? QStringLiteral("Select * From VD_Ficha_Tec_Cliente_Produto Where ID_Empresa = %1"
                             " and ((ID_Resp_Aprovacao_Gerencia_FT = %2 and ID_Status_FT_ClienteProduto = %3)"
                             " or (ID_Resp_Aprovacao_Diretoria_FT = %2 and ID_Status_FT_ClienteProduto = %4))")
                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual),
                       vx::sqlNumber(kFicha_Aguardando_Gerencia), vx::sqlNumber(kFicha_Aguardando_Diretoria))
            : QStringLiteral("Select * From VD_Ficha_Tec_Cliente_Produto Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    Sentenca_SQL_Padrao = sql;
    Sentenca_SQL_Atual = sql;
    vx::ClientDataSet &cds = cdsVD_Ficha_Tec_Cliente_Produto;
    cds.afterScroll = nullptr; // one description load, at the row found
    Reabrir_Tabela(cds, sql);
    bool achou = false;
    for (cds.first(); !cds.eof(); cds.next()) {
        // All four parts must agree. The customer query has no company filter, so the company is
        // compared here, and the same product can appear under more than one customer code.
        if (Inteiro("ID_Empresa") == frmMain->Empresa_Atual && Inteiro("ID_Terceiro") == terceiro && Inteiro("ID_Produto") == produto
            && Campo("Codigo_Material_Cliente")->asString().trimmed() == codigo) {
            achou = true;
            break;
        }
    }
    // The sheet may have left the list, as when an approver has just moved it on; the first row is
    // shown then.
    if (!achou)
        cds.first();
    // The handler comes back only after the search, and its steps are run once by hand below,
    // because the positioning went unnoticed while it was off.
    cds.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tec_Cliente_ProdutoAfterScroll(); };
    Passos_Apos_Rolagem();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::Carregar_Responsaveis_Padrao()
{
    // Zeroed before the query, so that a failed or blank reading leaves both approvers at 0 and
    // not at an earlier value.
    ID_Responsavel_Gerencia = 0;
    ID_Responsavel_Diretoria = 0;
    try {
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
            QStringLiteral("Select ID_Responsavel_Gerencia, ID_Responsavel_Diretoria From VD_Parametro Where ID_Empresa = ")
            + vx::sqlNumber(frmMain->Empresa_Atual));
        if (!linha.value(0).trimmed().isEmpty())
            ID_Responsavel_Gerencia = int(vx::strToIntDef(linha.value(0).trimmed(), 0));
        if (!linha.value(1).trimmed().isEmpty())
            ID_Responsavel_Diretoria = int(vx::strToIntDef(linha.value(1).trimmed(), 0));
    } catch (const std::exception &) {
        // Without the parameters the sheets carry approver 0 until approvers are chosen.
    }
}

// ---- Record events ----

void TfrmVD_Ficha_Tec_Cliente_Produto::cdsVD_Ficha_Tec_Cliente_ProdutoAfterInsert()
{
    // Fills the keys and the author as soon as the row is created; btnIncluirClick then loads the
    // descriptions from these values.
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Terceiro")->setAsInteger(ID_Terceiro);
    Campo("ID_Resp_Inclusao_FT")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Inclusao_FT")->setAsDateTime(Agora_em_Segundos());
    // A programming customer's sheet starts at status 1 with both approvers named and has to go
    // through the workflow. For other customers it is born approved, at status 4, with no
    // approver.
    if (Cliente_de_Programacao()) {
        Campo("ID_Resp_Aprovacao_Gerencia_FT")->setAsInteger(ID_Responsavel_Gerencia);
        Campo("ID_Resp_Aprovacao_Diretoria_FT")->setAsInteger(ID_Responsavel_Diretoria);
        Campo("ID_Status_FT_ClienteProduto")->setAsInteger(kFicha_Nova);
    } else {
        Campo("ID_Status_FT_ClienteProduto")->setAsInteger(kFicha_Aprovada);
    }
    // Writing the field also runs its change handler, which leaves the PPAP level optional on the
    // new sheet.
    Campo("PPAP_Pendente")->setAsString(QStringLiteral("N"));
}

void TfrmVD_Ficha_Tec_Cliente_Produto::cdsVD_Ficha_Tec_Cliente_ProdutoAfterEdit()
{
    // Puts the default approvers on the sheet each time an edit begins, replacing those it had.
    // btnconfirmarClick calls this again when the price of a programming customer's sheet changed,
    // so a price change goes back to the defaults even if others were chosen during the edit.
    Campo("ID_Resp_Aprovacao_Gerencia_FT")->setAsInteger(ID_Responsavel_Gerencia);
    Campo("ID_Resp_Aprovacao_Diretoria_FT")->setAsInteger(ID_Responsavel_Diretoria);
}

void TfrmVD_Ficha_Tec_Cliente_Produto::cdsVD_Ficha_Tec_Cliente_ProdutoAfterScroll()
{
    Passos_Apos_Rolagem();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::Passos_Apos_Rolagem()
{
    // The descriptions come first because they also reload the product's type and measures. Called
    // directly, as well as from the scroll event, after steps that may leave the same row current,
    // such as starting or cancelling an edit.
    Carregar_Descricoes_Ficha_Tecnica();
    Habilitar_Botoes_Tramitacao();
    cboPPAP_PendenteChange();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::cboPPAP_PendenteChange()
{
    // Only "S" makes the level required; "N" and null leave it optional. The flag belongs to the
    // field and not to the row, so it has to be set again each time another sheet becomes current.
    Campo("PPAP_Nivel")->setRequired(Campo("PPAP_Pendente")->asString().trimmed() == QStringLiteral("S"));
}

void TfrmVD_Ficha_Tec_Cliente_Produto::Carregar_Descricoes_Ficha_Tecnica()
{
    // Everything shown or remembered about the previous row is dropped first, so an empty list
    // leaves blank boxes, product type 0 and zero measures.
    for (QLineEdit *e : {edtProduto, edtCliente, edtEmbalagem, edtQualidade, edtStatus, edtMateria_Prima, edtEmissao, edtAprovacao_Gerencia,
                         edtAprovacao_Diretoria})
        e->clear();
    ID_Tipo_Produto = 0;
    Espessura_Prod_Atual = Largura_Prod_Atual = Comprimento_Prod_Atual = vx::Decimal();
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty())
        return;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString produto = vx::sqlNumber(Inteiro("ID_Produto"));
    // Gives the sub-select for a person's name; it is used three times, for the author and the two
    // approvers.
    const auto entidade = [](int id) {
        return QStringLiteral("(Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %1)").arg(vx::sqlNumber(id));
    };
    // Thirteen scalar sub-selects brought in one round trip. Each stands alone, so a sheet without
    // packaging gives a blank fourth value and the others still come, where a plain join would
    // lose the row. The values are read by position, 0 to 12, so a column added in the middle
    // shifts the reads below.
    const QString sql =
        QStringLiteral("Select (Select Descricao_Produto From CE_Produto Where ID_Produto = %2 and ID_Empresa = %1),"
                       " (Select ID_Tipo_Produto From CE_Produto Where ID_Produto = %2 and ID_Empresa = %1),"
                       " (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %3 and ID_Empresa = %1),"
                       " (Select Descricao_Embalagem From PG_Embalagem Where ID_Embalagem = %4 and ID_Empresa = %1),"
                       " (Select Descricao_Qualidade_Material From CQ_Qualidade_Material Where ID_Qualidade_Material = %5 and ID_Empresa = %1),"
                       " (Select Espessura From CE_Produto Where ID_Produto = %2 and ID_Empresa = %1),"
                       " (Select Largura From CE_Produto Where ID_Produto = %2 and ID_Empresa = %1),"
                       " (Select Comprimento From CE_Produto Where ID_Produto = %2 and ID_Empresa = %1),"
                       " (Select Descr_Status_FT_ClienteProduto From VD_Status_Ficha_Tec_Cliente_Produto Where ID_Status_FT_ClienteProduto = %6),"
                       " (Select Descricao_Produto From CE_Produto Where ID_Empresa = %1 and ID_Produto = %7), ")
            .arg(empresa, produto, vx::sqlNumber(Inteiro("ID_Terceiro")), vx::sqlNumber(Inteiro("ID_Embalagem")),
                 vx::sqlNumber(Inteiro("ID_Qualidade_Material_FT")), vx::sqlNumber(Inteiro("ID_Status_FT_ClienteProduto")),
                 vx::sqlNumber(Inteiro("ID_Materia_Prima_Cliente")))
        + entidade(Inteiro("ID_Resp_Inclusao_FT")) + QStringLiteral(", ") + entidade(Inteiro("ID_Resp_Aprovacao_Gerencia_FT"))
        + QStringLiteral(", ") + entidade(Inteiro("ID_Resp_Aprovacao_Diretoria_FT"));
    const Vetor_Dinamico_Padrao d = Select_Generico_Linha_Geral(sql);
    edtProduto->setText(d.value(0).trimmed());
    ID_Tipo_Produto = int(vx::strToIntDef(d.value(1).trimmed(), 0));
    edtCliente->setText(d.value(2).trimmed());
    edtEmbalagem->setText(d.value(3).trimmed());
    edtQualidade->setText(d.value(4).trimmed());
    // These are the registered measures of the product, not those of the sheet;
    // Validar_Ficha_Tecnica checks the sheet's measures against them.
    Espessura_Prod_Atual = vx::strToDecimalDef(d.value(5).trimmed());
    Largura_Prod_Atual = vx::strToDecimalDef(d.value(6).trimmed());
    Comprimento_Prod_Atual = vx::strToDecimalDef(d.value(7).trimmed());
    edtStatus->setText(d.value(8).trimmed());
    edtMateria_Prima->setText(d.value(9).trimmed());
    edtEmissao->setText(d.value(10).trimmed());
    edtAprovacao_Gerencia->setText(d.value(11).trimmed());
    edtAprovacao_Diretoria->setText(d.value(12).trimmed());
}

void TfrmVD_Ficha_Tec_Cliente_Produto::DBGPadraoTitleClick(vx::Field *Column)
{
    TfrmPadraoCadastro::DBGPadraoTitleClick(Column);
    // The boxes are not bound to the dataset, so they are loaded again for the row that is current
    // after the base window has handled the title.
    Carregar_Descricoes_Ficha_Tecnica();
}

// ---- Toolbar ----

void TfrmVD_Ficha_Tec_Cliente_Produto::btnIncluirClick()
{
    // A new sheet takes its customer from the window's input. Opened as an approver's list there
    // is none, so inserting is refused.
    if (ID_Terceiro <= 0) {
        vx::information(QStringLiteral("Impossível realizar esta operação!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base window may not have started the insert, and the steps below write to the new row.
    if (!Inserindo())
        return;
    ID_Tipo_Produto = 0;
    Carregar_Descricoes_Ficha_Tecnica();
    Habilitar_Campos_de_Edicao(true);
    pcPadrao->setCurrentWidget(tbsFormulario);
    // The product search opens at once because the product supplies the quality, the measures and
    // the description. Leaving it without a choice does not cancel the insert.
    btnBuscarClick();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnAlterarClick()
{
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty())
        return;
    // A sheet awaiting its approvers does not change under them.
    const int status = Inteiro("ID_Status_FT_ClienteProduto");
    // The lock applies to programming customers, the ones whose sheets wait for approval. The
    // row's customer is asked, since an approver's list can mix customers.
    if ((status == kFicha_Aguardando_Gerencia || status == kFicha_Aguardando_Diretoria)
        && Verificar_Cliente_de_Programacao(Inteiro("ID_Terceiro"))) {
        vx::information(QStringLiteral("Ficha Técnica em Status que Impede sua Alteração!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (Ds_padrao.state() != vx::DataSetState::Edit)
        return;
    // Whoever edits a sheet becomes its author, and so the person who gets the approval or return
    // mail later on.
    Campo("ID_Resp_Inclusao_FT")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Inclusao_FT")->setAsDateTime(Agora_em_Segundos());
    // Kept for btnconfirmarClick, which compares it with the price being saved and words the
    // change for the log.
    Preco_Anterior = Decimal("Valor_Unitario_FT");
    Habilitar_Campos_de_Edicao(true);
    pcPadrao->setCurrentWidget(tbsFormulario);
    dbedtCodigo_Material_Cliente->setFocus();
    // A sheet stored with no status enters the workflow at its start. The status tested is the one
    // read before the edit began.
    if (status <= 0)
        Campo("ID_Status_FT_ClienteProduto")->setAsInteger(kFicha_Nova);
    // Starting the edit put the default approvers in the row, so their names and the buttons have
    // to be loaded again.
    Passos_Apos_Rolagem();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnconfirmarClick()
{
    if (!Editando_Registro())
        return;
    // 1: the value being typed reaches its field.
    if (!Gravar_Controle_Atual())
        return;
    // The checks run before the reason is asked, so the user is not made to justify a change that
    // is then refused for its thickness or packaging.
    if (!Validar_Ficha_Tecnica())
        return;
    Motivo_Alteracao_Preco.clear();
    // Remembered because the state after the save no longer tells an insert from an edit.
    const bool insercao = Inserindo();
    if (insercao) {
        // The same customer, product and material code may have one sheet. The code is trimmed on
        // both sides, so trailing blanks in the table do not hide a match.
        const QString existe = Select_Generico_Valor_SVD(
            QStringLiteral("Select Count(*) From VD_Ficha_Tec_Cliente_Produto Where ID_Terceiro = %1 and ID_Produto = %2"
                           " and RTrim(Codigo_Material_Cliente) = %3")
                .arg(vx::sqlNumber(Inteiro("ID_Terceiro")), vx::sqlNumber(Inteiro("ID_Produto")),
                     vx::sqlText(Campo("Codigo_Material_Cliente")->asString().trimmed())));
        if (vx::strToIntDef(existe.trimmed(), 0) > 0) {
            vx::information(QStringLiteral("Ficha Técnica para este Material já Cadastrada!"));
            return;
        }
    } else {
        // Prices are compared at the five places shown on screen. 10.000004 against 10.000000 is
        // no change, while 10.00001 against 10.00000 is one.
        const vx::Decimal anterior = Preco_Anterior.round(5, vx::Rounding::HalfEven);
        const vx::Decimal atual = Decimal("Valor_Unitario_FT").round(5, vx::Rounding::HalfEven);
        QString prefixo;
        if (anterior != atual) {
            prefixo = QStringLiteral("Preço alterado de R$ ") + vx::floatToStr(anterior) + QStringLiteral(" para R$ ")
                      + vx::floatToStr(atual) + QStringLiteral(" -");
            // A new price on a programming customer's sheet puts the default approvers back before
            // the save.
            if (Verificar_Cliente_de_Programacao(Inteiro("ID_Terceiro")))
                cdsVD_Ficha_Tec_Cliente_ProdutoAfterEdit();
        }
        // Each edit asks for a reason, with or without a price change; only the prefix differs.
        // Nothing is sent yet: the text is held until the save has been accepted.
        Motivo_Alteracao_Preco = Solicitar_Motivo_Alteracao(prefixo);
    }
    std::array<vx::Decimal, 7> medidas;
    // Fills the array in the order of kDimensoesFicha: index 0 is the thickness, 1 the width, and
    // so on up to 6, the diameter, which is also the order of the arguments below.
    for (std::size_t i = 0; i < medidas.size(); ++i)
        medidas[i] = Decimal(kDimensoesFicha[i]);
    const QString medidasRecusadas = Validar_Medidas_do_Produto(Inteiro("ID_Produto"), 0, medidas[0], medidas[1], medidas[2], medidas[3],
                                                               medidas[4], medidas[5], medidas[6]);
    // An empty answer means the measures were accepted; otherwise it is the message to show.
    if (!medidasRecusadas.isEmpty()) {
        vx::information(medidasRecusadas);
        return;
    }
    // Must be asked before the save: it compares old with new field values, and once the row is
    // posted there is no difference left to find.
    const bool alterada = Verificar_Alteracao_Ficha_Tecnica();
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    const int status = Inteiro("ID_Status_FT_ClienteProduto");
    // An approval or a refusal does not survive a change of content. If the KANBAN days of an
    // approved sheet go from 10 to 15, the sheet is saved and then a command undoes its approval.
    // A sheet in status 1 is still to be finalised and needs nothing, and customers outside
    // programming have no workflow.
    if (!insercao && alterada && (status == kFicha_Aprovada || status == kFicha_Reprovada_Gerencia || status == kFicha_Reprovada_Diretoria)
        && Verificar_Cliente_de_Programacao(Inteiro("ID_Terceiro"))) {
        vx::information(QStringLiteral("Esta Ficha Técnica Deverá ser Novamente Finalizada !"));
        Atualizar_Status_Ficha_Tecnica(true);
    }
    // Stays empty on an insert, so a new sheet writes no log entry.
    if (!Motivo_Alteracao_Preco.trimmed().isEmpty())
        Gravar_Motivo_Alteracao();
    Abrir_Fichas_Tecnicas();
    // Comes after the reload because it also reads PPAP_Pendente of the row that is then current.
    Habilitar_Campos_de_Edicao(false);
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnCancelarClick()
{
    Habilitar_Campos_de_Edicao(false);
    TfrmPadraoCadastro::btnCancelarClick();
    // The searches write names straight into the boxes, which cancelling the record does not
    // restore; loading them again brings back those of the stored sheet.
    Passos_Apos_Rolagem();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnExcluirClick()
{
    // A sheet being inserted or edited has to be confirmed or cancelled before a deletion.
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty() || Editando_Registro())
        return;
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão desta Ficha Técnica?")))
        return;
    const int status = Inteiro("ID_Status_FT_ClienteProduto");
    // Here the two waiting statuses block whoever the customer is, while btnAlterarClick applies
    // them to programming customers only.
    if (status == kFicha_Aguardando_Gerencia || status == kFicha_Aguardando_Diretoria) {
        vx::information(QStringLiteral("Ficha Técnica em Status que Impede sua Exclusão"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // After a deletion another row, or none, is current, and the boxes and buttons must follow it.
    if (Atualizacao_OK)
        Passos_Apos_Rolagem();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnMotivo_AlteracaoClick()
{
    // An empty list shows the message with no reason instead of reading a field without a row.
    const QString motivo = cdsVD_Ficha_Tec_Cliente_Produto.active() && !cdsVD_Ficha_Tec_Cliente_Produto.isEmpty()
                               ? Campo("Motivo_Alteracao_FT")->asString()
                               : QString();
    vx::information(QStringLiteral("Motivo da Última Alteração:\r") + motivo);
}

// ---- Choices ----

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscarClick()
{
    if (!Editando_Registro())
        return;
    // Looks up the current product to offer it as the starting point of the search. A product
    // without a quality is filtered out, and then the search opens with no suggestion.
    const Vetor_Dinamico_Padrao atual = Select_Generico_Linha_SVD(Sql_Sugestao_do_Produto(
        QStringLiteral("A.ID_Empresa = %1 and A.ID_Produto = %2 and A.ID_Qualidade_Material Is Not Null")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Produto")))));
    const TProduto sugestao = Sugestao_do_Produto(atual);
    const int produto = Escolher_Produto_Produtivo(this, atual.isEmpty() ? nullptr : &sugestao);
    if (produto <= 0)
        return;
    // The order matters: the first call writes ID_Produto, and the second queries by it and loads
    // the registered measures that the save checks compare with.
    Carregar_Dados_do_Produto(produto);
    Carregar_Descricoes_Ficha_Tecnica();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::Carregar_Dados_do_Produto(int ID)
{
    // The left join keeps a product that has no quality. Columns 3 to 9 are the seven measures in
    // the order of kDimensoesFicha.
    const Vetor_Dinamico_Padrao p = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.ID_Produto, A.ID_Tipo_Produto, A.Descricao_Produto, A.Espessura, A.Largura, A.Comprimento, A.Base,"
                       " A.Aba, A.Abinha, A.Diametro, A.ID_Qualidade_Material, B.Descricao_Qualidade_Material"
                       " From CE_Produto A Left Join CQ_Qualidade_Material B On B.ID_Qualidade_Material = A.ID_Qualidade_Material"
                       " Where A.ID_Produto = %1 and A.ID_Empresa = %2")
            .arg(vx::sqlNumber(ID), vx::sqlNumber(frmMain->Empresa_Atual)));
    // A product not found in the current company leaves the sheet as it was.
    if (p.isEmpty())
        return;
    Campo("ID_Produto")->setAsInteger(ID);
    // Set before the measures, because writing each of them runs Montar_Descricao_Material_FT,
    // which looks the product type up by this number.
    ID_Tipo_Produto = int(vx::strToIntDef(p.value(1).trimmed(), 0));
    edtProduto->setText(p.value(2).trimmed());
    if (!p.value(10).trimmed().isEmpty())
        Campo("ID_Qualidade_Material_FT")->setAsInteger(vx::strToIntDef(p.value(10).trimmed(), 0));
    edtQualidade->setText(p.value(11).trimmed());
    // A new sheet starts with the product's measures. On an edit they are left alone, because the
    // sheet may hold its own values within the tolerances.
    if (Inserindo()) {
        for (int i = 0; i < 7; ++i) {
            // Index 0 reads column 3, the thickness, and index 6 reads column 9, the diameter. A
            // blank column clears the field to null instead of storing a zero.
            const QString valor = p.value(3 + i).trimmed();
            if (valor.isEmpty())
                Campo(kDimensoesFicha[i])->clear();
            else
                Campo(kDimensoesFicha[i])->setAsDecimal(vx::strToDecimalDef(valor));
        }
    }
    // An edit writes no measure above, so no change event has rebuilt the description for the new
    // product.
    Montar_Descricao_Material_FT();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscarQualidadeClick()
{
    if (!Editando_Registro())
        return;
    if (btnBuscarQualidade->isEnabled() && btnconfirmar->isEnabled() && !Campo("Descricao_Material_FT")->asString().trimmed().isEmpty())
        Campo("Descricao_Material_FT")->setAsString(QString());
    if (Inteiro("ID_Produto") <= 0) {
        vx::information(QStringLiteral("É Obrigatória a Seleção de um Produto!"));
        return;
    }
    // The product's group, handed to the quality tree; 0 when the product or its type is not
    // found.
    const int grupo = int(vx::strToIntDef(
        Select_Generico_Valor_SVD(QStringLiteral("Select T.ID_Grupo_Produto From CE_Produto P, CE_Tipo_Produto T Where P.ID_Produto = %1"
                                                 " and P.ID_Empresa = %2 and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                                      .arg(vx::sqlNumber(Inteiro("ID_Produto")), vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed(),
        0));
    int qualidade = 0;
    QString descricao;
    // The first callback passes the group and forbids choosing a whole group; the second brings
    // the chosen quality back into the locals.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [grupo](QWidget &arvore) {
            arvore.setProperty("ID_Grupo_Produto", grupo);
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
        },
        [&](QWidget &arvore) {
            qualidade = arvore.property("ID_Qualidade_Material").toInt();
            descricao = arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    // Leaving the tree without a quality removes the one the sheet had, both from the field and
    // from the box.
    if (qualidade <= 0) {
        Campo("ID_Qualidade_Material_FT")->clear();
        edtQualidade->clear();
    } else {
        Campo("ID_Qualidade_Material_FT")->setAsInteger(qualidade);
        edtQualidade->setText(descricao);
    }
    // The quality is not among the fields whose change rebuilds the description, so it is done by
    // hand. It has to follow the box above, since the quality's wording is taken from its text.
    Montar_Descricao_Material_FT();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscarEmbalagemClick()
{
    QString codigo, descricao;
    // The generic search expects the columns under the names codigo and descricao. Packaging that
    // is not marked available is not offered.
    Abrir_Procura_Generica_Geral(QStringLiteral("Select ID_Embalagem as codigo, Descricao_Embalagem as descricao From PG_Embalagem"
                                                " Where ID_Empresa = %1 and Embalagem_Disponivel = 'S' Order By Descricao_Embalagem")
                                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)),
                                 QStringLiteral("Procura de Embalagens"), codigo, descricao);
    if (codigo.trimmed().isEmpty())
        return;
    // Unlike the other choices, this one does not refuse outside an edit: it starts one, which
    // also runs the after-edit step with the default approvers.
    if (!Editando_Registro())
        cdsVD_Ficha_Tec_Cliente_Produto.edit();
    Campo("ID_Embalagem")->setAsInteger(vx::strToIntDef(codigo.trimmed(), 0));
    edtEmbalagem->setText(descricao.trimmed());
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscar_Materia_Prima_ClienteClick()
{
    if (!Editando_Registro())
        return;
    const int produto = Escolher_Produto_Produtivo(this);
    if (produto <= 0)
        return;
    Campo("ID_Materia_Prima_Cliente")->setAsInteger(produto);
    // The raw material's name is read back by its number in the common query; the material search
    // itself returns only the number here.
    Carregar_Descricoes_Ficha_Tecnica();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::dbedCodigo_Material_ClienteExit()
{
    // Checked while inserting only, since on an edit the search would find the sheet itself.
    if (!Inserindo())
        return;
    const QString codigo = dbedtCodigo_Material_Cliente->text().trimmed();
    if (codigo.isEmpty() || !Verificar_Codigo_Material_Existente(codigo))
        return;
    vx::information(QStringLiteral("Código de Material de Cliente já Cadastrado!"));
    dbedtCodigo_Material_Cliente->setFocus();
}

// Looks for the code on any sheet of the customer, whatever the product. The duplicate check of
// the confirm also compares the product, so a code already used on another product brings the
// warning on leaving the box but is not refused by that later check.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Verificar_Codigo_Material_Existente(const QString &Codigo)
{
    const QString total = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*) From VD_Ficha_Tec_Cliente_Produto Where ID_Terceiro = %1 and RTrim(Codigo_Material_Cliente) = %2")
            .arg(vx::sqlNumber(Inteiro("ID_Terceiro")), vx::sqlText(Codigo)));
    return vx::strToIntDef(total.trimmed(), 0) > 0;
}

void TfrmVD_Ficha_Tec_Cliente_Produto::dbedPerc_Niobio_FTExit()
{
    // The list is disabled while browsing, and the focus then simply follows its normal order.
    if (dblkpCod_Tipo_Revestimento->isEnabled())
        dblkpCod_Tipo_Revestimento->setFocus();
}

// ---- The material description ----

void TfrmVD_Ficha_Tec_Cliente_Produto::Montar_Descricao_Material_FT()
{
    // Field events also come while nothing is being edited; this test keeps the stored description
    // from being rewritten then.
    if (!btnconfirmar->isEnabled() || !Editando_Registro())
        return;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Brings the subgroup, the short name of the type and the pickling mark that the description
    // builder needs.
    const Vetor_Dinamico_Padrao t = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.ID_SubGrupo_Produto, T.Descricao_Resu_Tipo_Produto, P.Material_Decapado From CE_Tipo_Produto T,"
                       " CE_Produto P Where T.ID_Tipo_Produto = %1 and T.ID_Empresa = %2 and P.ID_Produto = %3 and P.ID_Empresa = %2")
            .arg(vx::sqlNumber(ID_Tipo_Produto), empresa, vx::sqlNumber(Inteiro("ID_Produto"))));
    // With no product chosen yet there is no row, and the description stays as it is.
    if (t.isEmpty())
        return;
    // The coating is part of the text only once the sheet has a quality.
    const QString revestimento =
        Campo("ID_Qualidade_Material_FT")->isNull() ? QString() : Campo("Cod_Tipo_Revestimento")->asString();
    const QString base = Montar_Descricao_Produto(int(vx::strToIntDef(t.value(0).trimmed(), 0)), edtQualidade->text(), t.value(1).trimmed(),
                                                  Decimal("Espessura_FT"), Decimal("Largura_FT"), Decimal("Comprimento_FT"),
                                                  Decimal("Base_FT"), Decimal("Aba_FT"), Decimal("Abinha_FT"), Decimal("Diametro_FT"),
                                                  t.value(2).trimmed(), true);
    // The separating blanks are added even around an empty complement: base "X", no complement and
    // coating "Z" give "X", two blanks and "Z".
    const QString descricao = base + QStringLiteral(" ") + Campo("Descricao_Compl_FT")->asString().trimmed() + QStringLiteral(" ") + revestimento;
    // Cut to 80 characters, dropping the end of the text, where the complement and coating stand.
    // Writing this field does not call the builder again, as it is not among those with the
    // rebuild event.
    Campo("Descricao_Material_FT")->setAsString(descricao.left(80));
}

// ---- Editing state ----

void TfrmVD_Ficha_Tec_Cliente_Produto::Habilitar_Campos_de_Edicao(bool H)
{
    // Every change between browsing and editing returns to the form page, so a caller wanting
    // another page must select it afterwards.
    pcPadrao->setCurrentWidget(tbsFormulario);
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpCod_Tipo_Revestimento, dblkpID_Tipo_Acabamento, btnBuscarEmbalagem, btnBuscarQualidade})
        w->setEnabled(H);
    const bool liberaPPAP = frmMain->Verificar_Comportamento_Entidade(kFicha_Liberar_PPAP, false);
    const bool pendente = cdsVD_Ficha_Tec_Cliente_Produto.active() && !cdsVD_Ficha_Tec_Cliente_Produto.isEmpty()
                          && Campo("PPAP_Pendente")->asString().trimmed() == QStringLiteral("S");
    // While the stored answer is "S", changing it takes the release right as well as an edit in
    // progress. On a sheet with "N" anyone editing may change it, and so may mark it pending.
    cboPPAP_Pendente->setEnabled(pendente ? H && liberaPPAP : H);
    cboPPAP_Nivel->setEnabled(H);
    // The submission date depends on the right alone and not on H, so it has the same state while
    // browsing and while editing.
    dbdePPAP_Data_da_Submissao->setEnabled(liberaPPAP);
    if (btnBuscar_Resp_Gerencia) {
        btnBuscar_Resp_Gerencia->setEnabled(H);
        btnBuscar_Resp_Diretoria->setEnabled(H);
    }
}

// ---- The checks of a save ----

void TfrmVD_Ficha_Tec_Cliente_Produto::Recusar(const QString &Mensagem, const char *Nome, QWidget *Pagina)
{
    vx::information(Mensagem);
    // The page is brought forward before the focus is given, since a control on a hidden page
    // cannot take it. Without a page the current one stays.
    if (Pagina)
        pcPadrao->setCurrentWidget(Pagina);
    // A name not filed in Controles_ gives null, and the refusal then ends with the message.
    if (QWidget *w = Controles_.value(QString::fromLatin1(Nome)))
        w->setFocus();
}

// Runs the checks in order and stops at the first that fails, so the user sees one refusal at a
// time. The three measures are compared with those of the product loaded by
// Carregar_Descricoes_Ficha_Tecnica, and a measure left empty counts as 0.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Validar_Ficha_Tecnica()
{
    const vx::Decimal espessura = Decimal("Espessura_FT");
    // Built from text so that the tolerance is exactly 0.04; a binary fraction could misjudge a
    // value on the limit.
    const vx::Decimal folga = vx::Decimal::fromString(u"0.04");
    // Both limits are allowed: for a product of 2.00, thicknesses from 1.96 to 2.04 pass and 2.05
    // is refused.
    if (espessura < Espessura_Prod_Atual - folga || espessura > Espessura_Prod_Atual + folga) {
        Recusar(QStringLiteral("Espessura não Permitida"), "Espessura_FT");
        return false;
    }
    const vx::Decimal largura = Decimal("Largura_FT");
    const vx::Decimal cinco(5);
    // The lower limit is excluded and the upper one included: for a width of 1200, 1195 is
    // refused, while 1195.01 and 1205 pass.
    if (!(largura > Largura_Prod_Atual - cinco && largura <= Largura_Prod_Atual + cinco)) {
        // Slit coils of 510 are sold down to 500 in the first two subgroups.
        const bool excecao = Largura_Prod_Atual == vx::Decimal(510) && largura > vx::Decimal(500) && Retornar_SubGrupo_do_Produto() <= 2
                             && Retornar_SubGrupo_do_Produto() >= 1;
        // For a product of 510 the normal range is above 505 up to 515. The exception also admits
        // widths above 500 up to 505; 500 itself is still refused.
        if (!excecao) {
            Recusar(QStringLiteral("Largura não permitida"), "Largura_FT");
            return false;
        }
    }
    const vx::Decimal comprimento = Decimal("Comprimento_FT");
    const vx::Decimal cinquenta(50);
    // Same shape as the width, with 50: a length of 3000 accepts values above 2950 and up to 3050.
    // A product and a sheet both without length compare 0 with 0 and pass.
    if (!(comprimento > Comprimento_Prod_Atual - cinquenta && comprimento <= Comprimento_Prod_Atual + cinquenta)) {
        Recusar(QStringLiteral("Comprimento não Permitido"), "Comprimento_FT");
        return false;
    }
    if (!Verificar_Embalagem_Informada())
        return false;
    // Group 4 is that of the galvanised products, as the message says. The coating list is on the
    // second page, which is therefore passed along to be shown.
    if (Verificar_Grupo_do_Produto(4) && Campo("Cod_Tipo_Revestimento")->asString().trimmed().isEmpty()) {
        Recusar(QStringLiteral("O Tipo da Revestimento deve ser Informado para Produtos Zincados!"), "Cod_Tipo_Revestimento", tbsContinuacao);
        return false;
    }
    // Subgroup 4 is that of the coils. The diameters are rounded to whole numbers before the test,
    // halves going to the even side, so 0.5 becomes 0 and is refused while 0.6 becomes 1 and
    // passes.
    if (Verificar_SubGrupo_do_Produto(4)
        && (Decimal("Diametro_Interno_Min_FT").round(0, vx::Rounding::HalfEven) <= vx::Decimal()
            || Decimal("Diametro_Interno_Max_FT").round(0, vx::Rounding::HalfEven) <= vx::Decimal())) {
        Recusar(QStringLiteral("O Diâmetro Interno deve ser Informado para Rolos!"), "Diametro_Interno_Min_FT", tbsContinuacao);
        return false;
    }
    // The packaging must be made for the same subgroup as the product. If its own subgroup is
    // missing, Retornar_SubGrupo_da_Embalagem has already shown a message before this one.
    if (Retornar_SubGrupo_da_Embalagem() != Retornar_SubGrupo_do_Produto()) {
        vx::information(QStringLiteral("A Embalagem Não Confere com o Produto!"));
        return false;
    }
    return true;
}

bool TfrmVD_Ficha_Tec_Cliente_Produto::Verificar_Embalagem_Informada()
{
    // Tests the name in the box and not the number in the row, so packaging that the description
    // query did not find in this company also counts as missing.
    if (!edtEmbalagem->text().trimmed().isEmpty())
        return true;
    vx::information(QStringLiteral("O Tipo da Embalagem deve ser Informado!"));
    pcPadrao->setCurrentWidget(tbsContinuacao);
    btnBuscarEmbalagemClick();
    // Refuses even if packaging was chosen in the search just opened: the user sees the choice and
    // confirms again.
    return false;
}

// Counts the product in a join with its type, filtered by group, so the count is above zero when
// the product belongs to the group. Any answer other than the text "0" is taken as yes.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Verificar_Grupo_do_Produto(int ID_Grupo_Produto)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Count(*) From CE_Produto P, CE_Tipo_Produto T Where P.ID_Produto = %1"
                                                    " and P.ID_Empresa = %2 and T.ID_Tipo_Produto = P.ID_Tipo_Produto and T.ID_Grupo_Produto = %3")
                                         .arg(vx::sqlNumber(Inteiro("ID_Produto")), vx::sqlNumber(frmMain->Empresa_Atual),
                                              vx::sqlNumber(ID_Grupo_Produto)))
               .trimmed()
           != QStringLiteral("0");
}

// The same count as Verificar_Grupo_do_Produto, made on the subgroup, the finer level of the
// product type.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Verificar_SubGrupo_do_Produto(int ID_SubGrupo_Produto)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Count(*) From CE_Produto P, CE_Tipo_Produto T Where P.ID_Produto = %1"
                                                    " and P.ID_Empresa = %2 and T.ID_Tipo_Produto = P.ID_Tipo_Produto and T.ID_SubGrupo_Produto = %3")
                                         .arg(vx::sqlNumber(Inteiro("ID_Produto")), vx::sqlNumber(frmMain->Empresa_Atual),
                                              vx::sqlNumber(ID_SubGrupo_Produto)))
               .trimmed()
           != QStringLiteral("0");
}

int TfrmVD_Ficha_Tec_Cliente_Produto::Retornar_SubGrupo_da_Embalagem()
{
    // Only packaging still marked available is considered, so one withdrawn since the sheet was
    // made gives 0, as does one that does not exist or has no subgroup.
    const int subgrupo = int(vx::strToIntDef(
        Select_Generico_Valor_SVD(QStringLiteral("Select ID_SubGrupo_Produto From PG_Embalagem Where ID_Embalagem = %1 and ID_Empresa = %2"
                                                 " and Embalagem_Disponivel = 'S'")
                                      .arg(vx::sqlNumber(Inteiro("ID_Embalagem")), vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed(),
        0));
    if (subgrupo == 0)
        vx::information(QStringLiteral("SubGrupo do Produto da Embalagem não Cadastrado"));
    return subgrupo;
}

// Gives 0, without a message, when the product or its type is not found. Each call is a new query,
// so the result is worth keeping if it is needed repeatedly.
int TfrmVD_Ficha_Tec_Cliente_Produto::Retornar_SubGrupo_do_Produto()
{
    return int(vx::strToIntDef(
        Select_Generico_Valor_SVD(QStringLiteral("Select T.ID_SubGrupo_Produto From CE_Produto P, CE_Tipo_Produto T Where P.ID_Produto = %1"
                                                 " and P.ID_Empresa = %2 and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                                      .arg(vx::sqlNumber(Inteiro("ID_Produto")), vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed(),
        0));
}

// Compares old and new values of the fields in kCamposComparados while the edit is still open. The
// author, the dates, the approvers, the status and the reason are not in that list, because the
// window and the workflow write them and they would make every edit look like a change. The
// certificate note and the PPAP submission date are absent too, so editing them alone does not ask
// for a new finalisation.
bool TfrmVD_Ficha_Tec_Cliente_Produto::Verificar_Alteracao_Ficha_Tecnica() const
{
    for (const char *nome : kCamposComparados) {
        const vx::Field *f = Campo(nome);
        const vx::Value antes = f->oldValue();
        const vx::Value agora = f->value();
        // Filling an empty field or emptying a filled one is a change, even when the new value is
        // zero or blank.
        if (antes.isNull() != agora.isNull())
            return true;
        if (agora.isNull())
            continue;
        // Decimal fields are compared as numbers, because the same amount can be written in two
        // ways: "2.5" and "2.50" are equal here but would differ as text.
        if (f->dataType() == FT::BCD) {
            if (vx::Decimal::fromString(antes.toString().trimmed()) != vx::Decimal::fromString(agora.toString().trimmed()))
                return true;
        } else if (antes.toString() != agora.toString()) {
            return true;
        }
    }
    return false;
}

// ---- The change log ----

QString TfrmVD_Ficha_Tec_Cliente_Produto::Solicitar_Motivo_Alteracao(const QString &Prefixo)
{
    TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao dialogo(this);
    // The dialog does not close without a reason, so its text can be read right after the modal
    // call.
    vx::showModal(dialogo);
    // The blank is added even after an empty prefix, so an edit without a price change gives a
    // text that begins with a blank.
    return Prefixo + QStringLiteral(" ") + dialogo.edtMotivo_Alteracao->text();
}

void TfrmVD_Ficha_Tec_Cliente_Produto::Gravar_Motivo_Alteracao()
{
    QDomDocument comando;
    // Sent once the sheet itself has been saved, and addressed by customer, product and material
    // code, the sheet's key. A refusal is shown to the user, but the saved sheet stays as it is.
    Criar_Raiz_XML(comando, QStringLiteral("gravar_alteracao_ficha_tec_cliente_produto"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Inteiro("ID_Terceiro")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto")));
    Adicionar_Elemento_XML(comando, QStringLiteral("codigo_material_cliente"), Campo("Codigo_Material_Cliente")->asString().trimmed());
    // The reason goes as kept: an edit without a price change records it after a blank.
    QDomElement motivo = comando.createElement(QStringLiteral("motivo_alteracao_ft"));
    // A text node escapes characters such as "&" and "<" typed in the reason, which would
    // otherwise break the command.
    motivo.appendChild(comando.createTextNode(Motivo_Alteracao_Preco));
    comando.documentElement().appendChild(motivo);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

// ---- Status ----

bool TfrmVD_Ficha_Tec_Cliente_Produto::Atualizar_Status_Ficha_Tecnica(bool Desfazer_Aprovacao)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_vd_ft_cliente_produto"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Inteiro("ID_Terceiro")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto")));
    Adicionar_Elemento_XML(comando, QStringLiteral("codigo_material_cliente"), Campo("Codigo_Material_Cliente")->asString().trimmed());
    // What is sent is the status the sheet has now, not the one wanted; the server decides the
    // next. Finalising a sheet in 1 sends status 1, approving one in 2 sends status 2, and
    // returning one in 2 sends the undo mark instead. Status 1 is tested first, so it is sent even
    // when the undo is asked for, which is how the finalising call passes true.
    const int status = Inteiro("ID_Status_FT_ClienteProduto");
    if (status == kFicha_Nova)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_status_ft_clienteproduto"), QString::number(kFicha_Nova));
    else if (Desfazer_Aprovacao)
        Adicionar_Elemento_XML(comando, QStringLiteral("desfazer_aprovacao"), QStringLiteral("-1"));
    else
        Adicionar_Elemento_XML(comando, QStringLiteral("id_status_ft_clienteproduto"), QString::number(status));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Callers mail and reload on true only; the reason of a refusal has already been shown.
    return resposta.Aceito();
}

// ---- The approval workflow ----

void TfrmVD_Ficha_Tec_Cliente_Produto::Habilitar_Botoes_Tramitacao()
{
    // Sets the workflow buttons for the current row, so it must run after each move or reload. An
    // empty list counts as status 0, which hides them all.
    const bool vazia = !cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty();
    const int status = vazia ? 0 : Inteiro("ID_Status_FT_ClienteProduto");
    const int usuario = frmMain->Entidade_Atual;
    // The management buttons appear for the approver named in the sheet, and while it waits at
    // status 2; other users with access to the window do not see them.
    const bool gerente = !vazia && status == kFicha_Aguardando_Gerencia && Inteiro("ID_Resp_Aprovacao_Gerencia_FT") == usuario;
    const bool diretor = !vazia && Inteiro("ID_Resp_Aprovacao_Diretoria_FT") == usuario;
    const bool aprovaDiretoria = diretor && status == kFicha_Aguardando_Diretoria;
    btnAprovGerencia->setVisible(gerente);
    btnReprovar_Gerencia->setVisible(gerente);
    btnRenegociar_Gerencia->setVisible(gerente);
    btnAprovDiretoria->setVisible(aprovaDiretoria);
    btnRenegociar_Diretoria->setVisible(aprovaDiretoria);
    // The board approver can still refuse a sheet after it was approved, so this button also shows
    // at status 4, where the approve and return buttons do not.
    btnReprovar_Diretoria->setVisible(aprovaDiretoria || (diretor && status == kFicha_Aprovada));
    btnBuscar_Resp_Gerencia->setEnabled(Editando_Registro());
    btnBuscar_Resp_Diretoria->setEnabled(Editando_Registro());
    // Finalising is offered to whoever has the sheet open at status 1, without comparing the user
    // with its author.
    btnFinalizar->setVisible(status == kFicha_Nova);
}

QString TfrmVD_Ficha_Tec_Cliente_Produto::Texto_Material_EMail() const
{
    // Starts with a comma because it is joined directly after the name of the person who approved
    // or returned the sheet.
    return QStringLiteral(",") + QStringLiteral(" referente ao material abaixo descrito: ") + QStringLiteral("\r\r") + QStringLiteral(" -> ")
           + Campo("Codigo_Material_Cliente")->asString().trimmed() + QStringLiteral("  -  ") + Campo("Descricao_Material_FT")->asString();
}

// Every move is asked of the server first; only an accepted one mails the author.
void TfrmVD_Ficha_Tec_Cliente_Produto::Tramitar_Ficha_Tecnica(bool Aprovar, bool Finalizar)
{
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty())
        return;
    // The two flags give three moves: Finalizar set sends the sheet for approval, Aprovar set
    // approves it, and both false return it to its author. Finalizar is tested first, and its move
    // sends no mail.
    if (Finalizar) {
        if (Editando_Registro())
            return;
        if (!vx::confirm(QStringLiteral("Confirma Finalização da Ficha Técnica?")))
            return;
        if (Atualizar_Status_Ficha_Tecnica(true))
            Abrir_Fichas_Tecnicas();
        return;
    }
    // The author and the texts are taken from the current row before the reload, which may put
    // another sheet in its place.
    const int autor = Inteiro("ID_Resp_Inclusao_FT");
    const QString material = Texto_Material_EMail();
    const QString cliente = edtCliente->text();
    if (Aprovar) {
        if (!vx::confirm(QStringLiteral("Confirma Aprovação da Ficha Técnica?")))
            return;
        const QString corpo = QStringLiteral("Ficha Técnica Aprovada por ") + frmMain->Nome_Entidade_Atual + material;
        const QString assunto = QStringLiteral("Aprovação Ficha Técnica de ") + cliente;
        // A refusal by the server ends here, so the author is not told of an approval that did not
        // happen.
        if (!Atualizar_Status_Ficha_Tecnica(false))
            return;
        Enviar_EMail_Entidades(assunto, corpo, false, false, {QString::number(autor)});
        Abrir_Fichas_Tecnicas();
        return;
    }
    const QString corpo = QStringLiteral("Ficha Técnica Devolvida por ") + frmMain->Nome_Entidade_Atual + material;
    const QString assunto = QStringLiteral("Devolução Ficha Técnica de ") + cliente;
    // A return needs an explanation, so the user completes a message whose author address, subject
    // and opening text are already filled in; the subject cannot be changed.
    TEMail_Rascunho rascunho;
    rascunho.Corpo = corpo;
    rascunho.Assunto = assunto;
    rascunho.Para_Logins = Retornar_Login_Entidade(autor);
    rascunho.Assunto_Fixo = true;
    rascunho.Mais_Destinatarios = true; // further recipients may be added
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // Abandoning the message abandons the return: the status has not been touched yet, and the
    // sheet keeps waiting for its approver.
    if (!escrito.Enviado()) {
        Passos_Apos_Rolagem();
        return;
    }
    // The status is undone between the writing and the mailing below, so a refused return sends
    // nothing although the message was already written.
    if (!Atualizar_Status_Ficha_Tecnica(true))
        return;
    QStringList destinatarios{QString::number(autor)};
    // A ticked hidden copy adds the current user to the recipients, next to the author and those
    // chosen in the message.
    if (escrito.Copia_Oculta_Marcada)
        destinatarios << QString::number(frmMain->Entidade_Atual);
    destinatarios << escrito.IDs_Para << escrito.IDs_Com_Copia;
    // A subject that came back empty is replaced by the standard one.
    Enviar_EMail_Entidades(escrito.Assunto.isEmpty() ? assunto : escrito.Assunto, escrito.Texto, false, false, destinatarios);
    Abrir_Fichas_Tecnicas();
}

// Sends the refusal status itself, 5 or 6, where Atualizar_Status_Ficha_Tecnica sends the current
// one and leaves the next to the server. It asks for no confirmation and mails nobody, so one
// click on either button is final once the server accepts it.
void TfrmVD_Ficha_Tec_Cliente_Produto::Reprovar_Ficha_Tecnica(int Status)
{
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_vd_ft_cliente_produto"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Inteiro("ID_Terceiro")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto")));
    Adicionar_Elemento_XML(comando, QStringLiteral("codigo_material_cliente"), Campo("Codigo_Material_Cliente")->asString().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_ft_clienteproduto"), QString::number(Status));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // The list is reread before the success message, so the new state is already on screen behind
    // it.
    Abrir_Fichas_Tecnicas();
    vx::information(QStringLiteral("Reprovação efetuada com sucesso!!!"));
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnFinalizarClick() { Tramitar_Ficha_Tecnica(false, true); }
// Management and board approval make the same call; the server can tell them apart by the status
// sent, 2 or 3.
void TfrmVD_Ficha_Tec_Cliente_Produto::btnAprovGerenciaClick() { Tramitar_Ficha_Tecnica(true, false); }
void TfrmVD_Ficha_Tec_Cliente_Produto::btnAprovDiretoriaClick() { Tramitar_Ficha_Tecnica(true, false); }
// Both flags false mean a return to the author, at either level.
void TfrmVD_Ficha_Tec_Cliente_Produto::btnRenegociar_GerenciaClick() { Tramitar_Ficha_Tecnica(false, false); }
void TfrmVD_Ficha_Tec_Cliente_Produto::btnRenegociar_DiretoriaClick() { Tramitar_Ficha_Tecnica(false, false); }
// Here the level does matter: each button passes its own refusal status.
void TfrmVD_Ficha_Tec_Cliente_Produto::btnReprovar_GerenciaClick() { Reprovar_Ficha_Tecnica(kFicha_Reprovada_Gerencia); }
void TfrmVD_Ficha_Tec_Cliente_Produto::btnReprovar_DiretoriaClick() { Reprovar_Ficha_Tecnica(kFicha_Reprovada_Diretoria); }

// Shared by the two approver searches: Nome is the field that gets the person's number and Caixa
// the box that shows the name. Without an edit in progress, or without a choice, nothing changes.
// The choice holds for this edit, since starting another puts the default approvers back.
void TfrmVD_Ficha_Tec_Cliente_Produto::Escolher_Aprovador(const char *Nome, QLineEdit *Caixa)
{
    if (!Editando_Registro())
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, 3);
    if (escolhido.ID <= 0)
        return;
    Campo(Nome)->setAsInteger(escolhido.ID);
    Caixa->setText(escolhido.Nome);
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscar_Resp_GerenciaClick()
{
    Escolher_Aprovador("ID_Resp_Aprovacao_Gerencia_FT", edtAprovacao_Gerencia);
}

void TfrmVD_Ficha_Tec_Cliente_Produto::btnBuscar_Resp_DiretoriaClick()
{
    Escolher_Aprovador("ID_Resp_Aprovacao_Diretoria_FT", edtAprovacao_Diretoria);
}

void registerWindows_UfrmVD_Ficha_Tec_Cliente_Produto()
{
    // Registered under its class name, so other windows can open it through the registry and pass
    // the customer, product and code as properties, which FormShow collects.
    vx::registerWindow<TfrmVD_Ficha_Tec_Cliente_Produto>(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto"));
}
