#pragma once
// Product groups and subgroups whose codes carry rules in the stock windows (the codes are
// fixed and shared by every company).

namespace Grupos_Produto {

constexpr int kGrupoSubProdutos = 6;  // sub-products and scrap
constexpr int kGrupoImprodutivos = 7; // non-productive material
constexpr int kGrupoRestrito = 9;     // products that need behaviour 101
constexpr int kSubGrupoPerfil = 5;
constexpr int kSubGrupoTubo = 6;
constexpr int kSubGrupoSucataTerceiros = 9;
constexpr int kSubGrupoServico = 12;

} // namespace Grupos_Produto
