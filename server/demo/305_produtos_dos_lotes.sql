-- The products of the demo lots whose measures no other product has: coils and sheets of other
-- widths and lengths, and the narrow roll of a slitting (the lot register keeps a lot within
-- its product's tolerances).
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (17001, 1, 11, 'TON', '2024-01-02 08:00:00', 'BOBINA SAE 1008 1,50 X 1250,00', 1.50, 1250, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17002, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 1,50 X 1250,00 X 3000,00', 1.50, 1250, 3000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17003, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 1,50 X 1250,00 X 2000,00', 1.50, 1250, 2000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17004, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 2.00, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17005, 1, 11, 'TON', '2024-01-02 08:00:00', 'BOBINA SAE 1008 2,00 X 1200,00', 2.00, 1200, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17006, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 1,50 X 1200,00 X 2000,00', 1.50, 1200, 2000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17007, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 1,50 X 1200,00 X 2500,00', 1.50, 1200, 2500, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17008, 1, 10, 'TON', '2024-01-02 08:00:00', 'CHAPA SAE 1008 1,50 X 1200,00 X 1000,00', 1.50, 1200, 1000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17009, 1, 9702, 'TON', '2024-01-02 08:00:00', 'ROLO SAE 1008 1,50 X 150,00', 1.50, 150, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17010, 1, 11, 'TON', '2024-01-02 08:00:00', 'BOBINA SAE 1008 0,60 X 1000,00', 0.60, 1000, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17011, 1, 11, 'TON', '2024-01-02 08:00:00', 'BOBINA SAE 1008 0,60 X 800,00', 0.60, 800, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (17012, 1, 11, 'TON', '2024-01-02 08:00:00', 'BOBINA SAE 1008 0,60 X 1250,00', 0.60, 1250, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1);
